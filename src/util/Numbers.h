// Small rules about numbers.
#pragma once

#include <cstdint>
#include <string_view>

namespace hg {

class Json;

namespace Util {
// Truncates toward zero, and saturates where the number does not fit.
int ToInt(double x);
} // namespace Util

// The digits in the whole part of a positive number; 0 for anything else.
int Util_GetNumberBit(double number);
int Util_GetNumberBit(std::string_view text);

// The percentage of players, 1 to 99, that a finishing time beats on a level with these star times.
int PlayersBeaten(double star2, double star3, double seconds);
// The same, with the level's star times for the mode of g_Progress.
int Util_GetRand(const Json& level, double seconds);

// The lowest six digits of a time, read backwards: a seed that differs widely from second to second.
uint32_t SeedFromTime(int64_t epochSeconds);

} // namespace hg
