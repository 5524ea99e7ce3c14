// The home tree: its levels of life and their prices.
#pragma once

#include "Enum.h"

#include <array>
#include <optional>

namespace hg {

inline constexpr int kTreeTopLevel = 11;

struct TreeLevel {
    int life = 0;
    std::optional<int> levelMoney; // price of reaching this level; level 1 has none
    PackageType payType = PackageType::Food;
};

struct TreeRow {
    const char* protectName = "";
    const char* ClickedSound = "";
    const char* Descp = "";
    std::array<TreeLevel, kTreeTopLevel> protectValue; // protectValue[0] is level 1
};

inline constexpr TreeRow TreeConfig{
    .protectName = "大树",
    .ClickedSound = "tree_voice.wav",
    .Descp = "大树是小熊们温暖的家园，长得越壮，越经得起啃咬。",
    .protectValue = {{
        {.life = 5},
        {.life = 6, .levelMoney = 500},
        {.life = 7, .levelMoney = 1000},
        {.life = 8, .levelMoney = 2000},
        {.life = 9, .levelMoney = 3000},
        {.life = 10, .levelMoney = 4000},
        {.life = 12, .levelMoney = 8000},
        {.life = 14, .levelMoney = 12000},
        {.life = 16, .levelMoney = 16000},
        {.life = 18, .levelMoney = 20000},
        {.life = 20, .levelMoney = 25000},
    }},
};

} // namespace hg
