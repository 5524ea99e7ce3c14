// The map's grid, and a monsters' path across it.
#pragma once

#include "engine/TileMap.h"

#include <vector>

namespace hg {

constexpr int kMapColumns = 8;
constexpr int kMapRows = 11;
constexpr double kTileSize = 70;
constexpr double kMapWidth = kMapColumns * kTileSize;
constexpr double kMapHeight = kMapRows * kTileSize;
constexpr TileGrid kMapGrid{kMapColumns, kMapRows, kTileSize};

// Steps to a tile's neighbours: right, down, left, up.
constexpr TilePos kSides[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

constexpr TilePos operator+(TilePos tile, TilePos step)
{
    return {tile.x + step.x, tile.y + step.y};
}

// Every tile of the map, row by row from the top.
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
