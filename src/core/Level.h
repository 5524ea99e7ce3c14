// A level file, read and checked. docs/formats/levels.md describes the format.
#pragma once

#include "core/Config.h"
#include "core/Enums.h"
#include "core/WayPath.h"

#include <array>

namespace hg {

template <class T>
class Grid {
public:
    T& operator[](TilePos tile) { return m_Cells[tile.y * kMapColumns + tile.x]; }
    const T& operator[](TilePos tile) const { return m_Cells[tile.y * kMapColumns + tile.x]; }
    T Or(TilePos tile, T outside) const { return kMapGrid.Holds(tile) ? (*this)[tile] : outside; }

private:
    std::array<T, std::size_t{kMapColumns} * kMapRows> m_Cells{};
};

// The legend type of whichever hero the player brings.
constexpr std::string_view kHeroInUse = "Hero";

enum class ETerrain { Sky, Ground, Path, Water, Scenery, Home };

// Something that the map places. Whatever an obstacle turns into shares its tile object.
struct TileObject {
    std::string type;
    Vec2 corner;           // the lower left corner of its footprint
    Vec2 centre;           // the centre of its footprint
    ConfigNode properties; // its entry in the legend
};

struct Level {
    // Both throw ConfigError. Load also checks the tables.
    static Level Load(int levelId);
    static Level Read(const ConfigNode& data);

    ConfigNode data;
    ConfigNode theme;
    std::string themeFolder;
    ELevelType type = ELevelType::Normal;
    Grid<ETerrain> terrain;
    Grid<EPhy> phy;
    std::string homeType;
    TilePos home;
    std::vector<TilePos> entrances; // the gate first
    std::vector<WayPath> paths;
    std::vector<Vec2> spawnerPoints;
    std::vector<std::shared_ptr<const TileObject>> obstacles;
    std::vector<TileObject> towers;
};

} // namespace hg
