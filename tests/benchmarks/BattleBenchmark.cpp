// What a battle costs without drawing. A tick of 200 monsters and 60 towers should take at most 0.25 ms, and ten times
// the monsters at most twelve times as long.
#include "core/Core.h"
#include "engine/Director.h"
#include "platform/Headless.h"

#include <benchmark/benchmark.h>

namespace hg {
namespace {

constexpr int kTowers = 60;
constexpr const char* kTowerTypes[] = {"HuoChai", "PingGuoZhaDan", "LengDong", "LengGuang", "ZuQiu",   "YuSan",
                                       "HuoGuo",  "HuiXuanBiao",   "YanHua",   "MuChui",    "PenSheQi"};
constexpr const char* kMonsterTypes[] = {"Grub", "Ant", "Mouse", "Beetle", "Moth", "Boar", "Toad", "Bat"};

// A ring, so that the crowd stays the same for as long as it is measured.
constexpr std::string_view kArena = R"({"Type": 2, "Theme": "meadow", "Money": 1, "GameTime": 1, "FirstWave": 1e9,
    "Map": ["H.......", "........", ".S=====.", ".=....=.", ".=....=.", ".=....=.", ".=....=.", ".=....=.",
            ".======.", "........", "........"],
    "Monsters": [[{"Type": "Grub"}]]})";

void BuildTowers(GameScene& scene)
{
    for (const TilePos tile : AllTiles()) {
        const int built = scene.GetObjectCount(EGameObjectType::Tower);
        if (built == kTowers || scene.GetPhyProp(tile) != EPhy::Empty)
            continue;
        const auto tower = Tower::Create(kTowerTypes[built % std::size(kTowerTypes)], 1 + built % 3);
        tower->SetPosition(scene.GetPointByTilePos(tile));
        scene.AddObject(tower);
    }
}

void SendMonsters(GameScene& scene, int count)
{
    const WayPath& ring = scene.GetWayPath(0);
    for (int index = 0; index < count; ++index) {
        const auto monster = Monster::ScriptCreate({}, kMonsterTypes[index % std::size(kMonsterTypes)], 0);
        monster->SetMaxHP(1e15);
        monster->SetHP(1e15);
        monster->SetPosition(ring.PointAt(ring.Length() * index / count));
        scene.AddObject(monster);
    }
}

void TickOfSixtyTowersAndMonsters(benchmark::State& state)
{
    Headless headless;
    GameScene& scene = GsMgr::StartLevel(1, 1, EDupType::Normal, Level::Read(ConfigNode::Parse(kArena, "arena")));
    BuildTowers(scene);
    SendMonsters(scene, static_cast<int>(state.range(0)));
    scene.SetCountDown(false);
    scene.SetPause(false);
    for (int tick = 0; tick < 3 * kTicksPerSecond; ++tick)
        headless.Tick();
    for (auto _ : state)
        headless.Tick();
}
BENCHMARK(TickOfSixtyTowersAndMonsters)->Arg(20)->Arg(200)->Arg(2000)->Iterations(1200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace hg
