#include "Ui/shop/BuyUI.h"

namespace hg {

void BuyUI::BuyItem(EBuyItem, PayReturnTable) {} // TODO

void BuyUI::BuyFood(PayReturnTable, int64_t) {} // TODO

void BuyUI::BuyDiamond(PayReturnTable, int64_t) {} // TODO

void OpenGiftUI(const GiftPack&, PayReturnTable, bool) {} // TODO

} // namespace hg
