/*
 * Holds what the shop and the gift pop-ups sell or give: goods numbers, prices, pictures and
 * contents. The tables behind functions are local statics, built on the first call and kept until
 * the program ends. ShopGiftConfig alone hands out a table that may be changed; a price altered
 * through a row is what the shop shows next, while adding a pack may move the others in memory and
 * invalidate references to them. Rows are numbered from 1, and a row outside the table throws.
 */
#include "Ui/shop/ShopConfig.h"

namespace hg {
namespace {

RewardEntry Hearts(int count)
{
    return {EShopItemType::Relive, count, "popup1_preborn.png"};
}

// The last argument is extraStr, which the shop's cell writes above the picture.
RewardEntry BonusCakes(int count)
{
    return {EShopItemType::Food, count, "icon_food.png", "额外赠送"};
}

// Three entries, so ShowEntries sets them in a single line.
std::vector<RewardEntry> Bundle(int honey, int hearts, int cakes)
{
    return {{EShopItemType::Honey, honey, "popup1_pfengmi.png"}, Hearts(hearts), BonusCakes(cakes)};
}

// The order matters for display: with five entries the four buffs fill the small block, and the
// cakes, being last, get the large place beside it.
std::vector<RewardEntry> BuffBundle()
{
    return {{EShopItemType::BuffItem2, 5, "chocolate_foresight.png"},
            {EShopItemType::BuffItem1, 5, "chocolate_power.png"},
            {EShopItemType::BuffItem3, 5, "chocolate_rich.png"},
            {EShopItemType::BuffItem4, 5, "chocolate_speed.png"},
            BonusCakes(2000)};
}

} // namespace

// Fields go by position: goods number, amount, icon, price, name, former price, large picture. Row
// 1002 offers 9900 cakes for 9 yuan, down from 9.9. The price is an int, so a fractional one will
// not compile here.
const MoneyPacks ShopFoodConfig{{
    {1001, 4000, "icon_food.png", 4, "补充蛋糕(小)", 4, "shop_xbsmall.png"},
    {1002, 9900, "icon_food.png", 9, "补充蛋糕(中)", 9.9, "shop_xbmid.png"},
    {1003, 28500, "icon_food.png", 19, "补充蛋糕(大)", 28.5, "shop_xblarge.png"},
}};

// Prices match the cake table row by row, and the amounts are a tenth of it: 400 diamonds against
// 4000 cakes.
const MoneyPacks ShopDiamondConfig{{
    {1004, 400, "icon_diamond.png", 4, "补充钻石(小)", 4, "shop_diamondsmall.png"},
    {1005, 990, "icon_diamond.png", 9, "补充钻石(中)", 9.9, "shop_diamondmid.png"},
    {1006, 2850, "icon_diamond.png", 19, "补充钻石(大)", 28.5, "shop_diamondlarge.png"},
}};

// Shelf cells keep references to these elements in their tap handlers, so the table must stay
// constant and in place. For the two unlimited kinds the 30 is the number of days shown.
const std::vector<ShopItem>& ShopItemConfig()
{
    using enum EShopItemType;
    static const std::vector<ShopItem> items{
        {{Honey, 1, "popup1_pfengmi.png"}, PackageType::Diamond, 100},
        {{Relive, 1, "popup1_preborn.png"}, PackageType::Diamond, 200},
        {{Tili, 1, "popup1_ptili.png"}, PackageType::Food, 100},
        {{NoDelRestar, 30, "popup1_pchongwan.png"}, PackageType::Diamond, 2000},
        {{NoDelTili, 30, "popup1_ptili.png"}, PackageType::Diamond, 2000},
        {{BuffItem1, 1, "chocolate_power.png"}, PackageType::Food, 400},
        {{BuffItem2, 1, "chocolate_foresight.png"}, PackageType::Food, 400},
        {{BuffItem3, 1, "chocolate_rich.png"}, PackageType::Food, 400},
        {{BuffItem4, 1, "chocolate_speed.png"}, PackageType::Food, 400},
    };
    return items;
}

std::vector<GiftPack>& ShopGiftConfig()
{
    // Position is identity: kNovicePack, kGrowthPack, kSupremePack and OnBuyGiftSuccess all
    // address packs by row, so new ones belong at the end. moneyType defaults to real money; the
    // pack without a buyId is the one priced in diamonds. It has no nameIcon either, which
    // GiftCell does not need because it writes the name as text.
    static std::vector<GiftPack> packs{
        {.buyId = 1008,
         .moneyValue = 6,
         .oldMoneyValue = 18,
         .name = "新手红包",
         .nameIcon = "text_novicegift.png",
         .sedIcon = "shop_gift1.png",
         .giftType = EGiftType::NewPlayer,
         .gift = Bundle(6, 6, 3000)},
        {.buyId = 1009,
         .moneyValue = 6,
         .oldMoneyValue = 7,
         .name = "成长红包",
         .nameIcon = "text_growupgift.png",
         .sedIcon = "shop_gift2.png",
         .gift = Bundle(3, 2, 1000)},
        {.moneyType = PackageType::Diamond,
         .moneyValue = 800,
         .oldMoneyValue = 1000,
         .name = "道具礼包",
         .sedIcon = "shop_gift3.png",
         .gift = BuffBundle()},
        {.buyId = 1010,
         .moneyValue = 20,
         .oldMoneyValue = 35,
         .name = "至尊宝盒",
         .nameIcon = "text_supergift.png",
         .sedIcon = "shop_gift4.png",
         .gift = Bundle(10, 10, 5000)},
        {.buyId = 1011,
         .moneyValue = 10,
         .oldMoneyValue = 15,
         .name = "神秘宝藏",
         .nameIcon = "text_dropgift.png",
         .sedIcon = "shop_gift5.png",
         .gift = Bundle(5, 4, 2000)},
        {.buyId = 1012,
         .moneyValue = 29,
         .oldMoneyValue = 58,
         .name = "豪华森林宝箱",
         .nameIcon = "text_forestchest.png",
         .sedIcon = "shop_gift1.png",
         .gift = Bundle(20, 14, 10000)},
        {.buyId = 1013,
         .moneyValue = 0.01,
         .oldMoneyValue = 3,
         .name = "幸运红包",
         .nameIcon = "text_forestchest.png",
         .sedIcon = "shop_gift1.png",
         .giftType = EGiftType::HongBaoGift,
         .gift = Bundle(1, 1, 200)},
    };
    return packs;
}

GiftPack& ShopGiftConfig(int row)
{
    // Row 1 is index 0. Row 0 becomes a huge index, which at() refuses with an exception.
    return ShopGiftConfig().at(row - 1);
}

// Kept outside ShopGiftConfig, so it has no row and does not appear on the gift shelf.
const GiftPack& Gift01Config()
{
    static const GiftPack pack{.buyId = 1016,
                               .moneyValue = 0.1,
                               .oldMoneyValue = 4,
                               .name = "超值红包",
                               .nameIcon = "text_forestchest.png",
                               .sedIcon = "shop_gift1.png",
                               .giftType = EGiftType::HongBaoGift2,
                               .gift = {Hearts(1), BonusCakes(2000)}};
    return pack;
}

const GiftPack& DropConfig(int row)
{
    // Without a buyId the gift pop-up gives this pack away and writes no fee line, so it needs
    // neither price nor name. Rows 1 and 2 hold equal copies.
    static const GiftPack drop{.nameIcon = "text_dropgift.png", .sedIcon = "shop_gift5.png", .gift = Bundle(1, 1, 200)};
    static const std::array drops{drop, drop};
    return drops.at(row - 1);
}

} // namespace hg
