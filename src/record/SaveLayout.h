// The layout of the save file: its keys, their types, ranges and defaults.
#pragma once

#include "Enum.h"
#include "engine/Json.h"

#include <cstdint>
#include <string>

namespace hg {

inline constexpr char kSaveFileName[] = "record.dat";
inline constexpr int64_t kMaxCount = 999'999'999;    // of any counted item or progress
inline constexpr int64_t kMaxTime = 200'000'000'000; // epoch seconds, still in a year of four digits

// The keys in m_NumData of a counted item's two parts.
std::string FirstPartKey(ESaveNumType kind);
std::string SecondPartKey(ESaveNumType kind);

// Gives each missing or wrongly typed key its default and brings numbers into range. Unknown keys stay.
// An empty object thus becomes a first run's record.
void RepairSave(Json& save);

} // namespace hg
