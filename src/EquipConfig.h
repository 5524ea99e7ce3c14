// The heroes' weapons, as the hero screens present them.
#pragma once

#include "HeroConfig.h"

#include <array>
#include <string>
#include <string_view>

namespace hg {

// A weapon comes with its hero and rises with the hero's skill level.
inline constexpr int kEquipTopLevel = kHeroTopLevel;

struct EquipRow {
    static constexpr double ShowRat = 1; // factor on an attack value before it is shown

    const char* towerType = "";
    int bulletValue = 0; // bullet icons shown
    const char* rangeValue = "";
    const char* extraSkillInfo = "";
};

// Row for row the weapons of HeroConfig; the last one arms any other hero type.
inline constexpr std::array<EquipRow, kHeroCount + 1> EquipConfig{{
    {.towerType = "Equip1", .bulletValue = 1, .rangeValue = "低", .extraSkillInfo = "无附加能力"},
    {.towerType = "Equip2", .bulletValue = 2, .rangeValue = "中等", .extraSkillInfo = "概率发射暴击子弹"},
    {.towerType = "Equip3", .bulletValue = 2, .rangeValue = "较高", .extraSkillInfo = "概率发射燃烧子弹"},
    {.towerType = "Equip4", .bulletValue = 3, .rangeValue = "高", .extraSkillInfo = "概率发射眩晕子弹"},
    {.towerType = "Equip5", .bulletValue = 3, .rangeValue = "高", .extraSkillInfo = "概率发射击退子弹"},
}};

inline const EquipRow& EquipOfHero(std::string_view heroType)
{
    const auto index = HeroIndexOf(heroType);
    return index ? EquipConfig[*index - 1] : EquipConfig.back();
}

inline std::string Util_GetEquipTypeByTowerType(std::string_view heroType)
{
    return EquipOfHero(heroType).towerType;
}

} // namespace hg
