/*
 * Holds the festival's fixed tables: what medals buy, what each login day gives, what the forest
 * chest contains and what lies on the wheel. All but the wheel are constant; its chances can be
 * overwritten while the game runs.
 */
#include "Ui/festival/FestivalConfig.h"

namespace hg {

// The four chances add up to 250, which makes 10000 with NoDropChance; change them together to
// keep that total. In the first row 30 medals buy 100 diamonds.
const std::array<MedalRow, 4> FestivalConfig{{
    {.Chance = 30,
     .ChangeNeedNum = 30,
     .ChangeNum = 100,
     .ChangeTpye = GiveType::Diamond,
     .icon = "shop_diamondmid.png"},
    {.Chance = 50,
     .ChangeNeedNum = 20,
     .ChangeNum = 1000,
     .ChangeTpye = GiveType::Food,
     .icon = "shop_xbsmall.png",
     .scale = 0.7},
    {.Chance = 70, .ChangeNeedNum = 15, .ChangeNum = 1, .ChangeTpye = GiveType::Relive, .icon = "popup1_preborn.png"},
    {.Chance = 100,
     .ChangeNeedNum = 10,
     .ChangeNum = 1,
     .ChangeTpye = GiveType::Honey,
     .icon = "popup1_pfengmi.png",
     .scale = 0.8},
}};

const std::array<DayAward, 8> DayAwardConfig{{
    {.giveType = GiveType::Food, .number = 300},
    {.giveType = GiveType::Honey, .number = 2},
    {.giveType = GiveType::Hero, .name = "Bear2", .icon = "res/images/hero_bear2.png", .Desp = "“Hubbin”"},
    {.giveType = GiveType::Diamond, .number = 200},
    {.giveType = GiveType::Honey, .number = 5},
    {.giveType = GiveType::Relive, .number = 5},
    {.giveType = GiveType::Gift, .Desp = "豪华森林宝箱"},
    {.giveType = GiveType::Food, .number = 1000},
}};

using enum EShopItemType;

const GiftPack& ForestChest()
{
    // Built on the first call and shared by all callers, so it does not depend on the order in
    // which globals are set up.
    static const GiftPack chest{.sedIcon = "shop_gift1.png",
                                .gift = {{Honey, 20, "popup1_pfengmi.png"},
                                         {Relive, 14, "popup1_preborn.png"},
                                         {Food, 10000, "icon_food.png"}}};
    return chest;
}

// The order of the rows is the place on the wheel, while the level picks the element of the
// service's odds. Each level from 1 to 8 must therefore occur once, and moving a row must not
// change its level.
WheelPrizes Festival_GambleConfig{{
    {.entry = {RMB, 100, "popup1_RMB.png"}, .scale = 1, .level = 1},
    {.entry = {Honey, 5, "popup1_pfengmi.png"}, .scale = 0.7, .level = 7},
    {.entry = {Gift, 1, "shop_gift1.png"}, .scale = 0.58, .level = 4},
    {.entry = {RMB, 20, "popup1_RMB.png"}, .scale = 1, .level = 3},
    {.entry = {Relive, 5, "popup1_preborn.png"}, .scale = 0.9, .level = 6},
    {.entry = {Diamond, 200, "icon_diamond.png"}, .scale = 1.1, .level = 5},
    {.entry = {RMB, 50, "popup1_RMB.png"}, .scale = 1, .level = 2},
    {.entry = {Food, 200, "icon_food.png"}, .scale = 1.1, .level = 8},
}};

} // namespace hg
