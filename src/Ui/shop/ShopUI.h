// The shop pop-up with its four tabs.
#pragma once

#include "shop/PayReturn.h"

namespace hg {

enum class EShopTab { Gifts = 1, Items = 2, Cakes = 3, Diamonds = 4 };

// The continuation runs when the shop is closed.
void ShopUI_Open(EShopTab tab = EShopTab::Gifts, PayReturnTable then = {});

} // namespace hg
