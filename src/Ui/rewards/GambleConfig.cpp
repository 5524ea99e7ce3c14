#include "Ui/rewards/GambleConfig.h"

namespace hg {

using enum EShopItemType;

// The first row weighs less than the smallest draw, so it is never won.
const WheelPrizes g_GambleConfig{{
    {.chance = 0.1, .entry = {Diamond, 999, "icon_diamond.png"}, .scale = 1.1},
    {.chance = 40, .entry = {Honey, 2, "popup1_pfengmi.png"}, .scale = 0.7},
    {.chance = 40, .entry = {Relive, 1, "popup1_preborn.png"}, .scale = 0.9},
    {.chance = 50, .entry = {Food, 1000, "icon_food.png"}, .scale = 1.1},
    {.chance = 30, .entry = {Relive, 2, "popup1_preborn.png"}, .scale = 0.9},
    {.chance = 20, .entry = {Diamond, 20, "icon_diamond.png"}, .scale = 1.1},
    {.chance = 20, .entry = {Honey, 5, "popup1_pfengmi.png"}, .scale = 0.7},
    {.chance = 500, .entry = {Food, 100, "icon_food.png"}, .scale = 1.1},
}};

} // namespace hg
