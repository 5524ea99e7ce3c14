/*
 * Stores the tile numbers row by row from the top, while the space they are drawn in has its y
 * axis pointing up, so TileAt and CenterOf both flip the row.
 */
#include "engine/TileMap.h"

#include "engine/Renderer.h"
#include "engine/Resources.h"

#include <algorithm>

namespace hg {

TilePos TileGrid::TileAt(Vec2 point) const
{
    const auto index = [this](double length, int count) {
        // Clamped before the cast, so that a far-off point still fits an int and lands just one
        // tile outside. With 10 rows of size 50, y = 20 gives row 9 and y = 900 gives row -1.
        return static_cast<int>(std::clamp(std::floor(length / tileSize), -1.0, static_cast<double>(count)));
    };
    return {index(point.x, columns), rows - 1 - index(point.y, rows)};
}

TileLayer::TileLayer(TileGrid grid)
    : m_Grid(grid), m_Values(static_cast<std::size_t>(grid.columns) * static_cast<std::size_t>(grid.rows))
{
    SetSize(grid.GetSize());
}

// Checks nothing: callers test Holds first or loop within the grid.
std::size_t TileLayer::IndexOf(TilePos tile) const
{
    const int index = tile.y * m_Grid.columns + tile.x;
    return static_cast<std::size_t>(index);
}

std::optional<int> TileLayer::At(TilePos tile) const
{
    return m_Grid.Holds(tile) ? std::optional(m_Values[IndexOf(tile)]) : std::nullopt;
}

void TileLayer::Set(TilePos tile, int value)
{
    if (m_Grid.Holds(tile))
        m_Values[IndexOf(tile)] = value;
}

void TileLayer::SetPicture(int value, std::string_view picture)
{
    // A number has one picture at most. If the new name is not found, the number is no longer
    // drawn.
    std::erase_if(m_Pictures, [value](const auto& entry) { return entry.first == value; });
    if (const Picture* found = Resources::FindPicture(picture))
        m_Pictures.emplace_back(value, found);
}

void TileLayer::DrawSelf(const Canvas& canvas)
{
    // Pictures set later are drawn over earlier ones where they overlap.
    for (const auto& [value, picture] : m_Pictures)
        for (int y = 0; y < m_Grid.rows; ++y)
            for (int x = 0; x < m_Grid.columns; ++x)
                if (m_Values[IndexOf({x, y})] == value)
                    canvas.Draw(*picture, {{}, picture->size}, Rect::Around(m_Grid.CenterOf({x, y}), picture->size));
}

TileMap::TileMap(TileGrid grid) : m_Grid(grid)
{
    SetSize(grid.GetSize());
}

Ptr<TileLayer> TileMap::AddLayer(std::string name, int z)
{
    auto layer = Add(std::make_shared<TileLayer>(m_Grid), z);
    layer->SetName(std::move(name));
    return layer;
}

} // namespace hg
