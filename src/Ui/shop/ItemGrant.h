// Turns reward entries and packs into gains of the save record. Every gain is booked as a purchase.
#pragma once

#include "Ui/shop/ShopConfig.h"
#include "util/RewardPopup.h"

namespace hg {

// What an entry turned out to be.
struct GrantedItem {
    std::string name;
    std::string icon;
};

// Shows nothing. A random level buff answers with the name and picture of the one drawn, any other entry with its own.
GrantedItem GetItem(const RewardEntry& entry);
// Grants every entry and shows them under the pack's picture; `bought` only picks the wording.
void GetGift(const GiftPack& pack, bool bought = true);
// Grants the row of ShopGiftConfig that was paid for with real money, and remembers a pack that is sold only once.
void OnBuyGiftSuccess(int row);
// Whether the pack is sold only once, and has been.
bool IsSoldOut(const GiftPack& pack);

// The usual reward pop-up: a picture of the UI kit and a line of text.
void ShowReward(std::string icon, std::string text);

// A count that comes from outside the game: a whole number from 1 to a billion, or nothing.
std::optional<int64_t> ParseRewardCount(std::string_view text);

namespace ShopUI {

struct ItemStock {
    std::string name;
    int64_t owned = 0;
};
ItemStock GetTypeName(EShopItemType kind);

} // namespace ShopUI
} // namespace hg
