/*
 * Formats battle times, reads a level's star limits and works out how full the star bar is.
 */
#include "battle/BattleClock.h"

#include "core/Config.h"
#include "engine/Geometry.h"

#include <fmt/core.h>

namespace hg {

MinutesAndSeconds SencondToMinute_2(int seconds)
{
    return {seconds / 60, seconds % 60};
}

std::string SencondToMinute(int seconds)
{
    const auto time = SencondToMinute_2(seconds);
    return fmt::format("{:02}:{:02}", time.minutes, time.seconds);
}

StarLimits StarLimitsOf(const ConfigNode& levelData, EDupType mode)
{
    constexpr int kModeCount = 3;
    // The list counts as valid with exactly three entries, one for each mode from 1 up. Otherwise
    // the defaults of 200 and 100 seconds hold.
    if (levelData.GetArrayCount("StarTime") != kModeCount)
        return {};
    const auto limits = levelData.GetChildByName("StarTime").GetChildByIndex(static_cast<int>(mode) - 1);
    return {.Star2 = limits.GetInt("Star2"), .Star3 = limits.GetInt("Star3")};
}

double StarBarPercent(int seconds, StarLimits limits, double shownPercent)
{
    constexpr double kSlowBelow = 20;
    constexpr double kDrain = 0.5;
    constexpr double kSlowDrain = 0.2;

    const double time = seconds;
    // With Star3 at 100, 50 seconds lies halfway between 1 and 8/15, which gives about 76.7. The
    // order of the tests keeps Star2 - Star3 positive in the second division.
    if (seconds < limits.Star3)
        return 100 * Lerp(1, kThirdStarShare, time / limits.Star3);
    if (seconds < limits.Star2)
        return 100 * Lerp(kThirdStarShare, kSecondStarShare, (time - limits.Star3) / (limits.Star2 - limits.Star3));
    // From here the result depends on how often this is called: a call takes 0.5 off the shown
    // value, or 0.2 once that is below 20.
    return shownPercent - (shownPercent >= kSlowBelow ? kDrain : kSlowDrain);
}

} // namespace hg
