#include "core/Contour.h"

#include <algorithm>
#include <array>

namespace hg {
namespace {

// The tiles around the upper left corner of a tile, clockwise from that tile.
constexpr std::array<TilePos, 4> kAround{{{0, 0}, {-1, 0}, {-1, -1}, {0, -1}}};

// Each run of neighbouring quarters is one piece, so tiles that touch only at a corner give two.
void AddPieces(std::vector<ContourPiece>& pieces, Vec2 centre, const std::array<bool, 4>& holds)
{
    using enum EContourPiece;
    if (std::ranges::count(holds, true) == 4) {
        pieces.push_back({Inside, centre, 0});
        return;
    }
    for (int first = 0; first < 4; ++first) {
        if (!holds[first] || holds[(first + 3) % 4])
            continue;
        if (!holds[(first + 1) % 4])
            pieces.push_back({Corner, centre, first});
        else if (!holds[(first + 2) % 4])
            pieces.push_back({Edge, centre, first});
        else
            pieces.push_back({Nook, centre, (first + 1) % 4});
    }
}

} // namespace

std::vector<ContourPiece> TraceContour(const std::function<bool(TilePos)>& belongs)
{
    std::vector<ContourPiece> pieces;
    for (int y = 0; y <= kMapRows; ++y) {
        for (int x = 0; x <= kMapColumns; ++x) {
            const TilePos tile{x, y};
            std::array<bool, 4> holds{};
            std::ranges::transform(kAround, holds.begin(), [&](TilePos step) { return belongs(tile + step); });
            AddPieces(pieces, Lerp(kMapGrid.CenterOf(tile), kMapGrid.CenterOf(tile + kAround[2]), 0.5), holds);
        }
    }
    return pieces;
}

} // namespace hg
