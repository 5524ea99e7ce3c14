// A grid of square tiles in named layers, with named objects.
#pragma once

#include "engine/Node.h"

namespace hg {

struct Picture;

// Column x from the left and row y from the top, as a map is written.
struct TilePos {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const TilePos&) const = default;
};

struct TileGrid {
    int columns = 0;
    int rows = 0;
    double tileSize = 0;

    constexpr bool Holds(TilePos tile) const { return tile.x >= 0 && tile.x < columns && tile.y >= 0 && tile.y < rows; }
    constexpr Size GetSize() const { return {columns * tileSize, rows * tileSize}; }
    constexpr Vec2 CenterOf(TilePos tile) const
    {
        return {(tile.x + 0.5) * tileSize, (rows - tile.y - 0.5) * tileSize};
    }
    // A point off the grid gives a tile off the grid.
    TilePos TileAt(Vec2 point) const;
};

// One number for each tile, at first 0. A number that was given a picture is drawn, centred on its tile.
class TileLayer : public Node {
public:
    explicit TileLayer(TileGrid grid = {});

    // Nothing off the grid.
    std::optional<int> At(TilePos tile) const;
    // Does nothing off the grid.
    void Set(TilePos tile, int value);
    void SetPicture(int value, std::string_view picture);

protected:
    void DrawSelf(const Canvas& canvas) override;

private:
    std::size_t IndexOf(TilePos tile) const;

    TileGrid m_Grid;
    std::vector<int> m_Values;
    std::vector<std::pair<int, const Picture*>> m_Pictures;
};

struct MapObject {
    std::string name;
    Vec2 position;
};

class TileMap : public Node {
public:
    explicit TileMap(TileGrid grid = {});

    const TileGrid& Grid() const { return m_Grid; }
    Ptr<TileLayer> AddLayer(std::string name, int z = 0);
    // Null when there is none.
    Ptr<TileLayer> Layer(std::string_view name) const { return Child<TileLayer>(name); }

    void AddObject(MapObject object) { m_Objects.push_back(std::move(object)); }
    const std::vector<MapObject>& Objects() const { return m_Objects; }

private:
    TileGrid m_Grid;
    std::vector<MapObject> m_Objects;
};

} // namespace hg
