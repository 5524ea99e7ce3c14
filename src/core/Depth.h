// The z-orders of the core's children of the map node. The game's marks lie below 1000 and from 9000 on.
#pragma once

#include "core/WayPath.h"

namespace hg::Depth {

constexpr int kIsland = 0;
constexpr int kGroundEffect = 900;
constexpr int kMotes = 2900;
constexpr int kBullet = 3000;
constexpr int kHitEffect = 3500;
constexpr int kFruit = 4000;
constexpr int kFlying = 5000;
constexpr int kHeld = 12000;

// Of something that stands at that height of the map. In bands, so that walkers seldom need sorting again.
constexpr int OfStanding(double y)
{
    constexpr int kFarthest = 1100;
    constexpr double kBand = 10;
    return kFarthest + 2 * static_cast<int>((kMapHeight - y) / kBand);
}

} // namespace hg::Depth
