// The shop's tables.
#pragma once

#include "Enum.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hg {

enum class EShopItemType {
    Honey = 1,
    Restar = 2,
    Tili = 3,
    BuffItem1 = 4,
    BuffItem2 = 5,
    BuffItem3 = 6,
    BuffItem4 = 7,
    NoDelTili = 8,
    NoDelRestar = 9,
    Food = 10,
    Diamond = 11,
    BuffRandomItem = 12,
    Relive = 13,
    Gift = 14,
    RMB = 15,
};

constexpr bool IsLevelBuff(EShopItemType type)
{
    return type >= EShopItemType::BuffItem1 && type <= EShopItemType::BuffItem4;
}

// An entry of such a kind counts days.
constexpr bool IsUnlimitedPeriod(EShopItemType type)
{
    return type == EShopItemType::NoDelTili || type == EShopItemType::NoDelRestar;
}

struct RewardEntry {
    EShopItemType itemType = EShopItemType::Food;
    int64_t itemCount = 0;
    std::string icon; // under g_UiKitPath
    std::string extraStr;
};

struct GiftPack {
    std::optional<int> buyId; // the goods of a pack sold for real money
    PackageType moneyType = PackageType::RMB;
    double moneyValue = 0; // yuan, cakes or diamonds
    double oldMoneyValue = 0;
    std::string name;
    std::string nameIcon;
    std::string sedIcon;
    EGiftType giftType = EGiftType::None; // set for a pack sold only once
    std::vector<RewardEntry> gift;
};

struct ShopItem {
    RewardEntry entry;
    PackageType moneyType = PackageType::Food;
    int moneyValue = 0;
};

// Cakes or diamonds for real money. Prices are in yuan.
struct MoneyPack {
    int buyId = 0;
    int count = 0;
    const char* icon = "";
    int moneyValue = 0;
    const char* name = "";
    double oldMoneyValue = 0;
    const char* sedIcon = "";
};

// Small, middle and large.
using MoneyPacks = std::array<MoneyPack, 3>;
extern const MoneyPacks ShopFoodConfig;
extern const MoneyPacks ShopDiamondConfig;

const std::vector<ShopItem>& ShopItemConfig();

// The shop's packs. Some channels change a price or add a pack.
std::vector<GiftPack>& ShopGiftConfig();
const GiftPack& Gift01Config();

// Rows count from 1.
inline constexpr int kNovicePack = 1;
inline constexpr int kGrowthPack = 2;
inline constexpr int kSupremePack = 4;
GiftPack& ShopGiftConfig(int row);
const GiftPack& DropConfig(int row);

} // namespace hg
