/*
 * Holds the table of heroes and answers lookups by index, type name and skill level. Levels builds
 * the ten skill levels of a row at compile time, from nine prices and the damage values that all
 * heroes share. FindHero goes through HeroIndexOf and HeroAt, so both pointer lookups lead into
 * the one table, and a change made through HeroAt shows everywhere.
 */
#include "HeroConfig.h"

#include <algorithm>

namespace hg {
namespace {

// Entry 0 belongs to level 1. Level 10 reads entry 9, and its 1.0 doubles a skill hit.
constexpr std::array<double, kHeroTopLevel> kDamageValues{0, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};

// The prices of levels 2 to 10: cakes up to lastCakeLevel, diamonds above it.
constexpr std::array<HeroSkillLevel, kHeroTopLevel> Levels(std::array<int, kHeroTopLevel - 1> prices, int lastCakeLevel)
{
    // Level 1 keeps the defaults, no bonus and no price, because the loop starts at 2.
    std::array<HeroSkillLevel, kHeroTopLevel> levels;
    // The prices start at level 2, hence the - 2 below: Bear3's level 3 costs 5000 cakes and its
    // level 4 costs 600 diamonds.
    for (int level = 2; level <= kHeroTopLevel; ++level)
        levels[level - 1] = {.DamageValue = kDamageValues[level - 1],
                             .lvlUpMoney = prices[level - 2],
                             .moneyType = level <= lastCakeLevel ? PackageType::Food : PackageType::Diamond};
    return levels;
}

} // namespace

constinit std::array<HeroRow, kHeroCount> HeroConfig{{
    {
        .towerType = "Bear1",
        .heroStar = 1,
        .skillName = "霹雳闪电",
        .skillInfo = "释放强力雷击",
        .heroInfo = "蜜林第一飞毛腿，天生是个急性子。\n“雷声马上到！”",
        .lvlUpMaxMoney = 3000,
        .skillValue = Levels({2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000}, 10),
    },
    {
        .towerType = "Bear2",
        .heroStar = 2,
        .skillName = "熊之吼",
        .skillInfo = "发出声波眩晕怪物",
        .heroInfo = "大名叫Hubbin，嗓门大，心肠软。\n“别碰我的蜜！”",
        .buyDiamond = 800,
        .lvlUpMaxMoney = 4000,
        .skillValue = Levels({3000, 4000, 5000, 6000, 600, 700, 800, 900, 1000}, 5),
    },
    {
        .towerType = "Bear4",
        .heroStar = 3,
        .skillName = "呼风唤雪",
        .skillInfo = "召唤暴风雪减速怪物",
        .heroInfo = "雪山来的慢性子，打个喷嚏就下雪。\n“先凉快一下。”",
        .buyDiamond = 1500,
        .lvlUpMaxMoney = 4000,
        .skillValue = Levels({3000, 4000, 5000, 6000, 600, 700, 800, 900, 1000}, 5),
    },
    {
        .towerType = "Bear3",
        .heroStar = 4,
        .skillName = "熊卷风",
        .skillInfo = "召唤旋风卷回怪物",
        .heroInfo = "大名叫Dravost，来去如风的游侠。\n“请原路返回！”",
        .buyRMB = 20,
        .lvlUpMaxMoney = 5000,
        .skillValue = Levels({4000, 5000, 600, 700, 800, 900, 1000, 1100, 1200}, 3),
    },
}};

const HeroSkillLevel& HeroRow::AtLevel(int level) const
{
    // Level 0 gives the entry of level 1, and level 12 that of level 10.
    return skillValue[std::clamp(level, 1, kHeroTopLevel) - 1];
}

HeroRow* HeroAt(int heroIndex)
{
    return heroIndex >= 1 && heroIndex <= kHeroCount ? &HeroConfig[heroIndex - 1] : nullptr;
}

std::optional<int> HeroIndexOf(std::string_view towerType)
{
    for (int index = 1; index <= kHeroCount; ++index)
        if (HeroAt(index)->towerType == towerType)
            return index;
    return std::nullopt;
}

const HeroRow* FindHero(std::string_view towerType)
{
    const auto index = HeroIndexOf(towerType);
    return index ? HeroAt(*index) : nullptr;
}

} // namespace hg
