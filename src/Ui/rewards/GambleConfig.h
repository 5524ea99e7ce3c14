// The daily wheel's price and prizes.
#pragma once

#include "Ui/rewards/PrizeWheel.h"

namespace hg {

inline constexpr int g_costMoney = 300; // cakes for each spin after the day's free one

// Anticlockwise round the wheel.
extern const WheelPrizes g_GambleConfig;

} // namespace hg
