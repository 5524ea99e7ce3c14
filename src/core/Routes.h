// Finds the paths that a drawn map holds.
#pragma once

#include "core/Level.h"

namespace hg {

constexpr std::size_t kMostRoutes = 8;

struct RouteMap {
    Grid<bool> isWay;
    Grid<bool> isCrossing; // a route goes straight over it, and may do so both ways
};

// Every route that visits no tile twice, the shortest first; the search stops once it has more than kMostRoutes.
// With `goal` equal to `start` they are rings, which all set out in the first of the directions right, down, left, up.
std::vector<WayPath> FindRoutes(const RouteMap& map, TilePos start, TilePos goal);

} // namespace hg
