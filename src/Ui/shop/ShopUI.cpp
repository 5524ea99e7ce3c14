#include "Ui/shop/ShopUI.h"

namespace hg {

void ShopUI_Open(EShopTab, PayReturnTable) {} // TODO

} // namespace hg
