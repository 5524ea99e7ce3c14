// The layout of the save file: its keys, their types, ranges and defaults.
#pragma once

#include "Enum.h"
#include "engine/Json.h"

#include <cstdint>

namespace hg {

inline constexpr char kSaveFileName[] = "record.dat";
inline constexpr int64_t kMaxCount = 999'999'999;    // of any counted item or progress
inline constexpr int64_t kMaxTime = 200'000'000'000; // epoch seconds, still in a year of four digits

// A count is stored as two scaled parts, so that neither can be found by searching for the number on the screen.
struct SplitCount {
    int64_t first = 0;
    int64_t second = 0;

    int64_t Total() const { return (first + second) / g_MoneyScale; }
};

// Zero when either part is missing.
SplitCount ReadCount(const Json& save, ESaveNumType kind);
void WriteCount(Json& save, ESaveNumType kind, SplitCount count);

// Gives each missing or wrongly typed key its default and brings numbers into range. Unknown keys stay.
// An empty object thus becomes a first run's record.
void RepairSave(Json& save);

} // namespace hg
