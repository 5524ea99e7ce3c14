// Times as the player reads them, and the rule of the star bar.
#pragma once

#include "core/Enums.h"

#include <string>

namespace hg {

class ConfigNode;

struct MinutesAndSeconds {
    int minutes = 0;
    int seconds = 0;
};

// 65 gives "01:05".
std::string SencondToMinute(int seconds);
MinutesAndSeconds SencondToMinute_2(int seconds);

// The last whole seconds at which a win still earns two and three stars.
struct StarLimits {
    int Star2 = 200;
    int Star3 = 100;
};

StarLimits StarLimitsOf(const ConfigNode& levelData, EDupType mode);

// Where the second and the third star stand on the bar, as shares of its width.
inline constexpr double kSecondStarShare = 1.0 / 3;
inline constexpr double kThirdStarShare = 8.0 / 15;

// The bar passes each star as that star's time runs out, and then drains on from where it stands.
double StarBarPercent(int seconds, StarLimits limits, double shownPercent);

} // namespace hg
