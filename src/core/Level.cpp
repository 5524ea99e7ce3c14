// Reading a level's map.
#include "core/Level.h"

#include "core/LevelCheck.h"
#include "core/Routes.h"
#include "core/Tables.h"
#include "core/Tower.h"

#include <fmt/core.h>

#include <algorithm>

namespace hg {
namespace {

constexpr std::string_view kPathSigns = "=+*Ss";
// Signs with a fixed meaning. ReadPlacements looks up any other sign in a legend, so a new path
// sign has to stand in both strings.
constexpr std::string_view kFixedSigns = "=+*Ss.#~ H";

std::string Describe(TilePos tile)
{
    // Tiles count from 0 and messages from 1: x 2, y 0 reads "row 1, column 3".
    return fmt::format("row {}, column {}", tile.y + 1, tile.x + 1);
}

Grid<char> ReadSigns(const ConfigNode& data)
{
    const auto rows = data.GetStrings("Map");
    // The size counts bytes, so a row with a multi-byte character does not fit. The check has to
    // precede the indexing below.
    const auto fits = [](const std::string& row) { return row.size() == kMapColumns; };
    if (rows.size() != kMapRows || !std::ranges::all_of(rows, fits))
        data.Refuse("Map", fmt::format("{} rows of {} characters are needed", kMapRows, kMapColumns));
    Grid<char> signs;
    for (const TilePos tile : AllTiles())
        signs[tile] = rows[tile.y][tile.x];
    return signs;
}

std::vector<TilePos> TilesWith(const Grid<char>& signs, char sign)
{
    std::vector<TilePos> tiles;
    std::ranges::copy_if(AllTiles(), std::back_inserter(tiles), [&](TilePos tile) { return signs[tile] == sign; });
    return tiles;
}

TilePos OnlyTileWith(const Level& level, const Grid<char>& signs, char sign)
{
    const auto tiles = TilesWith(signs, sign);
    if (tiles.size() != 1)
        level.data.Refuse("Map", fmt::format("exactly one '{}' is needed", sign));
    return tiles.front();
}

std::pair<ETerrain, EPhy> GroundOf(char sign)
{
    if (kPathSigns.find(sign) != std::string_view::npos)
        return {ETerrain::Path, EPhy::Way};
    switch (sign) {
    case ' ':
        return {ETerrain::Sky, EPhy::Star};
    case '~':
        return {ETerrain::Water, EPhy::Star};
    case '#':
        return {ETerrain::Scenery, EPhy::Block};
    case 'H':
        return {ETerrain::Home, EPhy::Block};
    default:
        // Besides '.', the legend's signs end up here: their tiles are free ground unless Claim
        // blocks them.
        return {ETerrain::Ground, EPhy::Empty};
    }
}

// The level's own legend comes first, then its theme's, then the common one.
ConfigNode LookUp(const Level& level, char sign, TilePos tile)
{
    for (const ConfigNode& owner : {level.data, level.theme, Tables::Themes().GetChildByName("common")})
        if (ConfigNode entry = owner.GetChildByName("Legend").GetChildByName(std::string(1, sign)))
            return entry;
    level.data.Refuse("Map", fmt::format("'{}' in {} is not in the legend", sign, Describe(tile)));
}

// Takes the signs of a footprint off the map, from its upper left tile on.
TileObject Claim(Level& level, Grid<char>& signs, TilePos first, const ConfigNode& entry, const std::string& type)
{
    const ConfigNode building = Tables::Buildings().GetChildByName(type);
    // A type without a size, or one that is not in the buildings table, such as a tower, takes one
    // tile.
    const int width = std::max(building.GetInt("Width"), 1);
    const int height = std::max(building.GetInt("Height"), 1);
    const char sign = signs[first];
    for (int index = 0; index < width * height; ++index) {
        // Goes through the footprint row by row: with a width of 2, index 3 is one column right
        // and one row down.
        const TilePos tile = first + TilePos{index % width, index / width};
        // Off the map this yields a space, which is a fixed sign and so differs from any sign
        // being placed. A footprint that sticks out is therefore refused.
        if (signs.Or(tile, ' ') != sign)
            level.data.Refuse("Map",
                              fmt::format("the {} in {} needs {} x {} tiles", type, Describe(first), width, height));
        // Clearing the tile keeps ReadPlacements from starting another object on the rest of this
        // footprint.
        signs[tile] = '.';
        if (entry.GetInt("Blocked") == 1)
            level.phy[tile] = EPhy::Block;
    }
    // Rows count downwards but points go up, so the row is flipped. A footprint two tiles high in
    // the top row has its corner kMapRows - 2 tiles above the lower edge.
    const Vec2 corner{first.x * kTileSize, (kMapRows - first.y - height) * kTileSize};
    return {type, corner, corner + Vec2{width, height} * kTileSize / 2, entry};
}

// The signs come by value, as Claim erases them. A footprint's upper left tile has to be met
// first, since Claim reaches right and down from there.
void ReadPlacements(Level& level, Grid<char> signs)
{
    for (const TilePos tile : AllTiles()) {
        if (kFixedSigns.find(signs[tile]) != std::string_view::npos)
            continue;
        const ConfigNode entry = LookUp(level, signs[tile], tile);
        // A legend entry is either an object with a Type or just the type's name.
        const std::string type = entry.Has("Type") ? entry.GetString("Type") : entry.AsString();
        if (Tables::Buildings().Has(type))
            level.obstacles.push_back(std::make_shared<TileObject>(Claim(level, signs, tile, entry, type)));
        else if (type == kHeroInUse || Tower::IsTower(type))
            level.towers.push_back(Claim(level, signs, tile, entry, type));
        else
            entry.Refuse("Type", fmt::format("\"{}\" is neither an obstacle nor a tower", type));
    }
}

void ReadPaths(Level& level, const Grid<char>& signs)
{
    RouteMap map;
    for (const TilePos tile : AllTiles()) {
        map.isWay[tile] = level.phy[tile] == EPhy::Way;
        map.isCrossing[tile] = signs[tile] == '+';
    }
    const bool rings = level.type == ELevelType::Boss;
    for (const TilePos entrance : level.entrances) {
        // In a boss level a route leads back to its own entrance; otherwise it ends at the home.
        const auto routes = FindRoutes(map, entrance, rings ? entrance : level.home);
        if (routes.empty() || routes.front().GetTileCount() < 3)
            level.data.Refuse("Map", fmt::format("no path leads from {} {}", Describe(entrance),
                                                 rings ? "round a ring and back" : "to the home"));
        // The limit holds for each entrance, not for the level as a whole.
        if (routes.size() > kMostRoutes)
            level.data.Refuse("Map", "too many paths: lanes that touch each other are joined");
        // The order matters, because a wave entry picks its path by index. Routes from the gate
        // come first, so path 0 starts there.
        level.paths.insert(level.paths.end(), routes.begin(), routes.end());
    }
}

// Finds stray path tiles and dead ends, which the search for routes passes over without complaint.
void CheckThatAllWaysAreWalked(const Level& level)
{
    for (const TilePos tile : AllTiles()) {
        const auto passes = [tile](const WayPath& path) { return std::ranges::count(path.GetTiles(), tile) > 0; };
        if (level.phy[tile] == EPhy::Way && std::ranges::none_of(level.paths, passes))
            level.data.Refuse("Map", fmt::format("no path passes {}", Describe(tile)));
    }
}

void ReadMap(Level& level)
{
    const Grid<char> signs = ReadSigns(level.data);
    for (const TilePos tile : AllTiles())
        std::tie(level.terrain[tile], level.phy[tile]) = GroundOf(signs[tile]);
    level.home = OnlyTileWith(level, signs, 'H');
    level.entrances = TilesWith(signs, 's');
    // Put in front of the side entrances, since the gate has to be first.
    level.entrances.insert(level.entrances.begin(), OnlyTileWith(level, signs, 'S'));
    for (const TilePos tile : TilesWith(signs, '*'))
        level.spawnerPoints.push_back(kMapGrid.CenterOf(tile));
    // The routes need the ground, the home and the entrances set above, and the check after them
    // needs the finished paths.
    ReadPaths(level, signs);
    CheckThatAllWaysAreWalked(level);
    ReadPlacements(level, signs);
}

} // namespace

Level Level::Load(int levelId)
{
    // Comes first because Read looks up themes, homes and buildings in the tables. A direct call
    // of Read does not check them.
    Tables::Check();
    return Read(ConfigNode::Load(fmt::format("Level/Level{}.json", levelId)));
}

Level Level::Read(const ConfigNode& data)
{
    Level level;
    level.themeFolder = "Level/Theme/" + data.RequireString("Theme") + '/';
    // From here on level.data is the one to use: it has a background even if the file names none.
    level.data = data.WithDefault("Bg", level.themeFolder + "sky.jpg");
    level.type = static_cast<ELevelType>(data.GetInt("Type"));
    // The cast accepts any number, so the range is checked before the type is used.
    if (level.type < ELevelType::Normal || level.type > ELevelType::Fort)
        data.Refuse("Type", "1, 2 or 3 is needed");
    level.theme = Tables::Themes().GetChildByName(data.GetString("Theme"));
    if (!level.theme.Has("Ground"))
        data.Refuse("Theme", "no such theme");
    const std::string home = data.GetChildByName("Home").GetString("Name");
    // An unknown or absent home is not refused but replaced by the default one.
    level.homeType = Tables::Homes().Has(home) ? home : "HomeTree";
    ReadMap(level);
    // Has to be last, as it tests the paths, towers and obstacles that ReadMap fills in.
    CheckLevel(level);
    return level;
}

} // namespace hg
