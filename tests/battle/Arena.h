// A battle on a small level that each test describes for itself, and a player's moves in it.
#pragma once

#include "Record.h"
#include "battle/ActorTools.h"
#include "battle/Actors.h"
#include "core/Core.h"
#include "support/GameTest.h"

namespace hg {

// The field, unless a test brings its own "Map". Tiles are {column, row} from the upper left; the hero stands at h.
//
//     ........
//     ........
//     S======.
//     ..h...=.     Obstacles and towers are put on it by "Put": [[column, row, legend entry], ...].
//     ......=.     The first wave is ten minutes away, unless a test sets "FirstWave".
//       ...
//     ......H.
class Arena : public GameTest {
public:
    static constexpr TilePos kHero{2, 3};

    void SetUp() override;
    // Searched before the game's own resources.
    std::string FixtureDir() { return DataDir() + "/fixtures"; }

    // Plays the level with these keys, given as JSON members, from its start signal on.
    void Enter(const std::string& keys = "", int levelId = 1, EDupType mode = EDupType::Normal);

    static Vec2 OnScreen(TilePos tile);
    static Tower* TowerAt(TilePos tile);
    static Building* ObstacleAt(TilePos tile);
    static std::vector<std::string> FruitTypes();
    static double Money() { return Battle().GetMoney(); }
    static Record& Save() { return Record::GetInstance(); }

    // By touches. Each waits for the menu that it opens.
    void TapTile(TilePos tile);
    void Build(const std::string& type, TilePos tile);
    void UseRing(TilePos tile, const std::string& button);
    void SwipeUp(TilePos tile);
    void Feed(const Fruit& food, TilePos tile);

    // Short cuts past the shooting.
    void Destroy(TilePos tile);
    Monster& AwaitMonster();
    void KillNextMonster(const std::string& killer = "HuoChai");
    void KillMonstersUntil(const std::function<bool()>& condition);
    static Fruit& Drop(const std::string& type, TilePos tile);
};

} // namespace hg
