// The four heroes: their prices, skills and skill levels.
#pragma once

#include "Enum.h"

#include <array>
#include <optional>
#include <string_view>

namespace hg {

inline constexpr int kHeroCount = 4;
inline constexpr int kHeroTopLevel = 10;

struct HeroSkillLevel {
    double DamageValue = 0;        // a skill hit is multiplied by 1 + this
    std::optional<int> lvlUpMoney; // price of reaching this level; level 1 has none
    PackageType moneyType = PackageType::Food;
};

struct HeroRow {
    static constexpr double ShowRat = 1; // factor on a damage percentage before it is shown

    const char* towerType = "";
    int heroStar = 0;
    const char* skillName = "";
    const char* skillInfo = "";
    const char* heroInfo = "";
    double FixDamage = 500;  // fixed part of a skill hit
    double PerDamage = 0.05; // share of the monster's maximum life
    std::optional<int> buyDiamond;
    std::optional<int> buyRMB; // yuan, as shown
    int lvlUpMaxMoney = 0;     // diamonds from any level straight to the top
    std::array<HeroSkillLevel, kHeroTopLevel> skillValue;

    // The entry of a skill level from 1 to 10; a level outside gives the nearest.
    const HeroSkillLevel& AtLevel(int level) const;
};

// In display order: Bear1, Bear2, Bear4, Bear3. Not constant, because one channel lowers a shown price.
extern std::array<HeroRow, kHeroCount> HeroConfig;

// A hero index counts from 1: index 1 is HeroConfig[0]. Unknown indexes and types give nothing.
HeroRow* HeroAt(int heroIndex);
const HeroRow* FindHero(std::string_view towerType);
std::optional<int> HeroIndexOf(std::string_view towerType);

} // namespace hg
