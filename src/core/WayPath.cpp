/*
 * Lists the map's tiles and converts between a distance along a path and a point on it, taking the
 * path as straight legs of kTileSize between tile centres.
 */
#include "core/WayPath.h"

#include <algorithm>
#include <limits>

namespace hg {

const std::vector<TilePos>& AllTiles()
{
    static const std::vector<TilePos> tiles = [] {
        std::vector<TilePos> all;
        for (int y = 0; y < kMapRows; ++y)
            for (int x = 0; x < kMapColumns; ++x)
                all.push_back({x, y});
        return all;
    }();
    return tiles;
}

Vec2 WayPath::PointAt(double distance) const
{
    const double tiles = std::clamp(distance, 0.0, Length()) / kTileSize;
    // The cap keeps leg + 1 in range at the very end: with 5 tiles, 280 / 70 gives 4, which
    // becomes leg 3 with a share of 1. The path needs at least two tiles.
    const int leg = std::min(static_cast<int>(tiles), GetTileCount() - 2);
    return Lerp(kMapGrid.CenterOf(m_Tiles[leg]), kMapGrid.CenterOf(m_Tiles[leg + 1]), tiles - leg);
}

double WayPath::DistanceNearest(Vec2 point) const
{
    double nearest = 0;
    double leastGap = std::numeric_limits<double>::max();
    for (int leg = 0; leg + 1 < GetTileCount(); ++leg) {
        const Vec2 from = kMapGrid.CenterOf(m_Tiles[leg]);
        const Vec2 direction = (kMapGrid.CenterOf(m_Tiles[leg + 1]) - from) / kTileSize;
        const double along = std::clamp((point - from).Dot(direction), 0.0, kTileSize);
        const double gap = Distance(point, from + direction * along);
        // Strictly less, so the earliest of equally near legs wins: on a ring, the entrance gives
        // 0 and not the full length.
        if (gap < leastGap) {
            leastGap = gap;
            nearest = leg * kTileSize + along;
        }
    }
    return nearest;
}

} // namespace hg
