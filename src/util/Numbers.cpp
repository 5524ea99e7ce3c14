/*
 * Holds number helpers: conversion to int, digit counts, a seed from the clock, and the estimate
 * of how many players a finishing time beats.
 */
#include "util/Numbers.h"

#include "Campaign.h"
#include "engine/Json.h"
#include "util/Text.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <string>

namespace hg {

int Util::ToInt(double x)
{
    // NaN is caught first, because clamping would let it through and converting it to int is
    // undefined.
    return std::isnan(x) ? 0 : static_cast<int>(std::clamp<double>(x, INT_MIN, INT_MAX));
}

int Util_GetNumberBit(double number)
{
    // The negated test also catches NaN. Infinity must leave here, or the loop below would never
    // end.
    if (!(number > 0) || std::isinf(number))
        return 0;
    int digits = 1;
    for (double limit = 10; number >= limit; limit *= 10)
        ++digits;
    return digits;
}

int Util_GetNumberBit(std::string_view text)
{
    return Util_GetNumberBit(Util::ToNumber(text).value_or(0));
}

int PlayersBeaten(double star2, double star3, double seconds)
{
    struct Point {
        double time;
        double percent;
    };
    // The times must ascend, so star3 has to be below star2. With 60 and 120 the points lie at 30,
    // 60, 120 and 240 seconds; 90 seconds is halfway between 80 and 50 percent and gives 65. Below
    // 30 seconds the result is 99, from 240 on it is 1.
    const std::array<Point, 4> curve{{{star3 / 2, 99.9}, {star3, 80}, {star2, 50}, {2 * star2, 1}}};

    const auto next = std::ranges::find_if(curve, [&](Point point) { return point.time > seconds; });
    if (next == curve.begin())
        return Util::ToInt(curve.front().percent);
    if (next == curve.end())
        return Util::ToInt(curve.back().percent);
    // Measured from the point before, so that a time exactly on it is not rounded down to the next whole percent.
    const Point last = next[-1];
    return Util::ToInt(last.percent +
                       (next->percent - last.percent) * (seconds - last.time) / (next->time - last.time));
}

int Util_GetRand(const Json& level, double seconds)
{
    // Hard counts from 1, the array from 0.
    const Json& times = level["StarTime"][static_cast<std::size_t>(g_Progress.Hard) - 1];
    return PlayersBeaten(times["Star2"].AsDouble(), times["Star3"].AsDouble(), seconds);
}

uint32_t SeedFromTime(int64_t epochSeconds)
{
    constexpr int kSeedDigits = 6;
    uint32_t seed = 0;
    // 1234567 gives 765432. Six digits stay far below the limit of uint32_t.
    for (int digits = 0; digits < kSeedDigits && epochSeconds > 0; ++digits, epochSeconds /= 10)
        seed = seed * 10 + static_cast<uint32_t>(epochSeconds % 10);
    return seed;
}

} // namespace hg
