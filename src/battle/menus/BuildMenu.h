// Where the cells of the build menu stand.
#pragma once

#include "engine/Geometry.h"

#include <vector>

namespace hg {

// The centre of each cell, measured from the tile, for a menu on a tile of a map of that size.
std::vector<Vec2> AlignTowerMenuInScene(int cellCount, Vec2 tile, Size map);

} // namespace hg
