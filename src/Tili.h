// Stamina: how it comes back with time, and its badge on the level map.
#pragma once

#include "engine/Node.h"

#include <cstdint>

namespace hg {

struct TiliGain {
    int points = 0;
    std::int64_t secondsToNext = 0; // 0 once the store is full
    bool operator==(const TiliGain&) const = default;
};

// What a player who holds that many points earns in that time.
TiliGain TiliGainFor(std::int64_t held, std::int64_t seconds);
// The same for the saved count, since it last changed.
TiliGain GetAddTili();
// Credits what was earned, and redraws the badge of the level map's `Center`, if it is given.
void TiliUpdate(const NodePtr& map);

} // namespace hg
