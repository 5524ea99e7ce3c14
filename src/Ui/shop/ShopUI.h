// The shop pop-up with its four tabs.
#pragma once

#include "Enum.h"
#include "engine/Node.h"
#include "shop/PayReturn.h"

namespace hg {

enum class EShopTab { Gifts = 1, Items = 2, Cakes = 3, Diamonds = 4 };

// The continuation runs when the shop is closed.
void ShopUI_Open(EShopTab tab = EShopTab::Gifts, PayReturnTable then = {});

namespace ShopUI {

bool IsOpen();
// Both do nothing unless the shop is the current pop-up.
void ShowTab(EShopTab id);
void UpdateMoney();
// Writes how many the player holds into a counter, which has room for five figures.
void ShowCount(const NodePtr& holder, ESaveNumType kind);

// Takes a price in cakes or diamonds; real money is taken elsewhere. When the player is short it says so, turns the
// shop to the tab that helps, and answers false.
bool CheckBuy(PackageType moneyType, double moneyValue);

} // namespace ShopUI
} // namespace hg
