// The map's grid, and a monsters' path across it.
#pragma once

#include "engine/Geometry.h"

#include <vector>

namespace hg {

constexpr int kMapColumns = 8;
constexpr int kMapRows = 11;
constexpr double kTileSize = 70;
constexpr double kMapWidth = kMapColumns * kTileSize;
constexpr double kMapHeight = kMapRows * kTileSize;

// A tile, counted from the map's lower left corner.
struct TilePos {
    int x = 0;
    int y = 0;

    bool operator==(const TilePos&) const = default;
    TilePos operator+(TilePos other) const { return {x + other.x, y + other.y}; }
};

constexpr bool IsOnMap(TilePos tile)
{
    return tile.x >= 0 && tile.x < kMapColumns && tile.y >= 0 && tile.y < kMapRows;
}

TilePos TileAt(Vec2 point);
Vec2 CentreOf(TilePos tile);
// Every tile of the map, column by column.
const std::vector<TilePos>& AllTiles();

// Neighbouring tiles from an entrance to the home, or round a ring back to the entrance.
class WayPath {
public:
    explicit WayPath(std::vector<TilePos> tiles) : m_Tiles(std::move(tiles)) {}

    int GetTileCount() const { return static_cast<int>(m_Tiles.size()); }
    TilePos GetTile(int index) const { return m_Tiles.at(index); }
    const std::vector<TilePos>& GetTiles() const { return m_Tiles; }

    bool IsRing() const { return m_Tiles.front() == m_Tiles.back(); }
    double Length() const { return (GetTileCount() - 1) * kTileSize; }
    // Distances are measured from the start, along the path.
    Vec2 PointAt(double distance) const;
    double DistanceNearest(Vec2 point) const;

private:
    std::vector<TilePos> m_Tiles;
};

} // namespace hg
