// Cuts a region of the map's tiles into pieces that join into one rounded shape.
#pragma once

#include "core/WayPath.h"

#include <functional>
#include <vector>

namespace hg {

// What a piece holds of the region before it is turned: the lower right quarter, the lower half, all but the upper
// left quarter, or everything.
enum class EContourPiece { Corner, Edge, Nook, Inside };

// A piece is as large as a tile, and is centred where four tiles meet.
struct ContourPiece {
    EContourPiece kind = EContourPiece::Inside;
    Vec2 centre;
    int turns = 0; // clockwise quarters
};

// From the top of the map down. `belongs` is also asked about the tiles just beyond the map.
std::vector<ContourPiece> TraceContour(const std::function<bool(TilePos)>& belongs);

} // namespace hg
