/*
 * Turns a test's few JSON keys into a whole level file, starts the battle from it and carries out
 * the player's moves there. SetUp creates the fixture folder and starts the game with it, and
 * Enter then writes the level into that folder and waits until the battle runs. The moves and
 * short cuts ask the current battle for positions, towers and monsters, so they need Enter first.
 * Waits that run out in Enter, AwaitMonster or KillMonstersUntil throw a PlaytestError, which ends
 * the test where the trouble arose.
 */
#include "battle/Arena.h"

#include "battle/BattleState.h"
#include "battle/HitTests.h"

#include <filesystem>
#include <fstream>

namespace hg {
namespace {

constexpr char kDefaults[] = R"({
    "Type": 1, "Theme": "meadow", "Money": 5000, "FirstWave": 600, "WaveGap": 1,
    "Map": ["........", "........", "S======.", "..h...=.", "......=.", "......=.", "......=.", "......=.",
            "......=.", "......H.", "........"],
    "Legend": {"h": "Hero"},
    "Towers": ["HuoChai", "LengDong"],
    "StarTime": [{"Star3": 50, "Star2": 70}, {"Star3": 50, "Star2": 70}, {"Star3": 50, "Star2": 70}],
    "Monsters": [[{"Type": "Grub", "HP": 1e7, "Speed": 20}]]
})";

// Gives the item a legend sign of its own and writes it on every tile that the building covers,
// from its upper left one. With Width 2 and Height 1, [3, 1, ...] fills columns 3 and 4 of row 1.
void Put(Json& level, const Json& item, char sign)
{
    const Json& entry = item[2];
    level.Slot("Legend").Set(std::string(1, sign), entry);
    const ConfigNode config = Building_GetConfigByType(entry.IsString() ? entry.AsString() : entry["Type"].AsString());
    for (int row = 0; row < config.GetFloat("Height", 1); ++row) {
        Json& line = level.Slot("Map").EditItems().at(item[1].AsInt() + row);
        const auto width = static_cast<std::size_t>(config.GetFloat("Width", 1));
        // As many signs go in as come out, so the line keeps its length as long as the building
        // ends within the map.
        line = line.AsString().replace(item[std::size_t{0}].AsInt(), width, width, sign);
    }
}

Json DescribeLevel(const std::string& keys)
{
    Json level = Json::Parse(kDefaults).value();
    const Json changes = Json::Parse("{" + keys + "}").value();
    // A key replaces its default as a whole, so a test's "Map" has to bring every line. This comes
    // before "Put", whose items then land on the test's own map.
    for (const auto& [key, value] : changes.Members())
        level.Set(key, value);
    // The signs count up from '0' in character order, one for each item even if the type repeats.
    // A test's own map must not use them for anything else.
    char sign = '0';
    for (const Json& item : changes["Put"].Items())
        Put(level, item, sign++);
    return level;
}

} // namespace

void Arena::SetUp()
{
    options.resources = FixtureDir();
    std::filesystem::create_directories(options.resources + "/Level");
    Start();
    for (const char* lesson : {"PlayPreRound", "TryOut", "TryOutUseSkill"})
        Save().TutorialOnFinish(lesson, true);
}

void Arena::Enter(const std::string& keys, int levelId, EDupType mode)
{
    const auto id = std::to_string(levelId);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // next one loads the level.
    std::ofstream(options.resources + "/Level/Level" + id + ".json") << DescribeLevel(keys).Dump();
    Do("level " + id + " " + std::to_string(static_cast<int>(mode)));
    if (!WaitUntil([] { return g_GameStarted && !Battle().IsPause(); }))
        throw PlaytestError("the battle did not start");
}

Vec2 Arena::OnScreen(TilePos tile)
{
    return Battle().GetTmxLayer()->ToScreen(Battle().GetPointByTilePos(tile));
}

Tower* Arena::TowerAt(TilePos tile)
{
    return GameScene_GetTowerByPos(Battle().GetPointByTilePos(tile));
}

Building* Arena::ObstacleAt(TilePos tile)
{
    return GameScene_GetBuildingByTilePos(tile);
}

std::vector<std::string> Arena::FruitTypes()
{
    std::vector<std::string> types;
    for (const Fruit* fruit : Battle().GetFruits())
        types.push_back(fruit->GetTypeName());
    return types;
}

void Arena::TapTile(TilePos tile)
{
    Tap(OnScreen(tile));
    // Gives the menu time to open, as Build and UseRing tap a button in it right afterwards.
    Wait(0.25);
}

void Arena::Build(const std::string& type, TilePos tile)
{
    TapTile(tile);
    Tap("MapMenu/" + type);
}

void Arena::UseRing(TilePos tile, const std::string& button)
{
    TapTile(tile);
    Tap("MapMenu/" + button);
}

void Arena::SwipeUp(TilePos tile)
{
    Drag(OnScreen(tile), OnScreen(tile) + Vec2{0, 30}, 0.1);
}

void Arena::Feed(const Fruit& food, TilePos tile)
{
    WaitUntil([&] { return food.CanBeDragged(); });
    // The position is read after the wait, when the food may be dragged, and not before, when it
    // could still change.
    Drag(Battle().GetTmxLayer()->ToScreen(food.GetPosition()), OnScreen(tile));
}

void Arena::Destroy(TilePos tile)
{
    Building* obstacle = ObstacleAt(tile);
    if (!obstacle)
        throw PlaytestError("no obstacle stands there");
    // Exactly the health that is left, followed by a tick so that the game can act on the death
    // before the test looks.
    obstacle->Damage(obstacle->GetHP());
    Tick();
}

Monster& Arena::AwaitMonster()
{
    if (!WaitUntil([] { return !Battle().GetMonsters().empty(); }))
        throw PlaytestError("no monster came");
    return *Battle().GetMonsters().front();
}

void Arena::KillNextMonster(const std::string& killer)
{
    // Far above the 1e7 health of the default monster, so one blow is enough.
    AwaitMonster().Damage(1e12, nullptr, killer);
    Tick();
}

void Arena::KillMonstersUntil(const std::function<bool()>& condition)
{
    // The condition is asked before each round of blows, so nothing more is struck once it holds.
    // Monsters that appear later are caught by the next round.
    const auto killAndCheck = [&] {
        if (condition())
            return true;
        for (Monster* monster : Battle().GetMonsters())
            monster->Damage(1e12, nullptr, "HuoChai");
        return false;
    };
    if (!WaitUntil(killAndCheck, 120))
        throw PlaytestError("the battle never got that far");
}

Fruit& Arena::Drop(const std::string& type, TilePos tile)
{
    return Fruit_Place(Fruit::Create(type), Battle().GetPointByTilePos(tile));
}

} // namespace hg
