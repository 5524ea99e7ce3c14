/*
 * Covers what stands in the way on the map: obstacles that towers shoot down, what they release,
 * and the fort with its boss. Levels are written inline, with obstacles placed by tile. Some tests
 * let towers do the shooting, and others destroy an obstacle directly to look at what comes out.
 * The fort tests follow the boss as it nets the hero, drops a spawner and leaves the fort open to
 * attack, and check that a restart undoes those steps.
 */
#include "battle/Arena.h"

#include "battle/BattleState.h"
#include "battle/TimeBack.h"
#include "engine/Controls.h"

namespace hg {
namespace {

using Obstacles = Arena;
using Types = std::vector<std::string>;

TEST_F(Obstacles, TowersShootDownTheFocusAndTheLastOneRaisesTheBanner)
{
    constexpr TilePos kStone{3, 6};
    Enter(R"("Put": [[3, 6, "Stone"]])", 7);
    const ConfigNode stone = Building_GetConfigByType("Stone");
    // Obstacles grow with the level as well: at level 7 the life from the table is multiplied by
    // 1.44.
    EXPECT_DOUBLE_EQ(ObstacleAt(kStone)->GetHP(), stone.GetFloat("HP") * 1.44);
    Build("HuoChai", {2, 6});
    const double money = Money();

    TapTile(kStone);
    TapTile(kStone);
    EXPECT_FALSE(Battle().GetSelectTargetId()) << "a second tap lets go";
    // The second tap cleared the focus, so a third is needed for the tower to shoot at the stone.
    TapTile(kStone);
    ASSERT_TRUE(WaitUntil([&] { return !ObstacleAt(kStone); }, 120));
    EXPECT_EQ(Money(), money + stone.GetInt("Money"));
    EXPECT_EQ(Battle().GetPhyProp(kStone), EPhy::Empty);
    Wait(0.5);
    EXPECT_TRUE(Shows("+50"));
}

TEST_F(Obstacles, ACageFreesItsTowerForTheMapAndTheMenu)
{
    Enter(R"("HideTowers": ["ZuQiu"], "Put": [[3, 6, {"Type": "Cage", "Tower": "ZuQiu,2,1"}]])");
    Build("ZuQiu", {1, 8});
    EXPECT_FALSE(TowerAt({1, 8})) << "it is still locked";
    // The hero is the only tower here, so it has to move beside the cage before anything can shoot
    // it open.
    UseRing(kHero, "Button_Move");
    TapTile({2, 6});
    TapTile({3, 6});
    ASSERT_TRUE(WaitUntil([] { return TowerAt({3, 6}) != nullptr; }, 120));
    EXPECT_EQ(TowerAt({3, 6})->GetLevel(), 2);
    // Freeing the tower also adds its type to the build list, which is why the same build that
    // failed above now succeeds.
    EXPECT_EQ(g_BuildTowers.Towers.back(), "ZuQiu");
    Build("ZuQiu", {1, 8});
    EXPECT_TRUE(TowerAt({1, 8}));
}

TEST_F(Obstacles, ALargeOneReleasesTileByTileUntilAFruit)
{
    Enter(R"("Put": [[1, 6, {"Type": "Boulder", "Tower1": "Bubble_Pear,1,1", "Tower2": "HuoChai,1,1",
                             "Tower3": "Meat,1,1", "Tower4": "HuoChai,1,1"}],
                     [4, 6, {"Type": "Stone", "Blocked": 1}]])");
    Destroy({1, 6});
    EXPECT_EQ(ObstacleAt({1, 7})->GetTypeName(), "Bubble_Pear");
    EXPECT_TRUE(TowerAt({2, 7}));
    // The boulder covers four tiles and its list is worked through in order. Meat is a fruit and
    // ends it, so Tower4 is never placed and this tile stays empty.
    EXPECT_EQ(Battle().GetPhyProp({2, 6}), EPhy::Empty);

    // What came out of another obstacle ignores the lists that it shares with it.
    Destroy({1, 7});
    EXPECT_EQ(FruitTypes(), (Types{"Meat", "Pear"}));
    EXPECT_EQ(Battle().GetPhyProp({1, 7}), EPhy::Empty);

    Destroy({4, 6});
    EXPECT_EQ(Battle().GetPhyProp({4, 6}), EPhy::Block) << "the level has no ground there";
}

TEST_F(Obstacles, AChainRisesLinkByLink)
{
    // The parts between the # signs are the links in order: the first bubble's fruit is worth 5,
    // then comes a stone, then a bubble whose fruit is worth 7.
    Enter(R"("Put": [[3, 6, {"Type": "Bubble_Meat", "BuildCreate": "5#Stone#Bubble_Pear,7"}]])");
    for (const char* link : {"Bubble_Meat", "Stone", "Bubble_Pear"}) {
        // Between links the map does not count as cleared, although each obstacle before this one
        // is gone.
        EXPECT_FALSE(Building_IsAllClear());
        EXPECT_EQ(ObstacleAt({3, 6})->GetTypeName(), link);
        Destroy({3, 6});
    }
    EXPECT_TRUE(Building_IsAllClear());
    ASSERT_EQ(FruitTypes(), (Types{"Meat", "Pear"}));
    EXPECT_EQ(Battle().GetFruits()[0]->GetExtraArg(kFruitAmountSlot), 5);
    EXPECT_EQ(Battle().GetFruits()[1]->GetExtraArg(kFruitAmountSlot), 7);
}

class Fort : public Arena {
public:
    static constexpr TilePos kFort{3, 6};

    // The boss nets the hero, who is the only tower, and then drops a spawner.
    void EnterFort(const std::string& keys = "", EDupType mode = EDupType::Normal)
    {
        // The extra keys are put in front of the others, so a caller's text has to end with a
        // comma.
        Enter(keys + R"("Type": 3, "FirstWave": 1, "FortHP": 50000, "HardAddHp": 2, "Put": [[3, 6, "Fort"]],
            "Map": ["........", "........", "S===*==.", "......=.", "......=.", "......=.", "......=.", "......=.",
                    "h.....=.", "......H.", "........"],
            "Monsters": [[{"Type": "FlyQuillard", "MoveCount": 2, "Skill": [{"SkillType": 1},
                {"SkillType": 2, "MonsterType": "Ant", "MonsterCount": 3, "MonsterTime": 3, "HP": 4000, "Speed": 5}]}]])",
              7, mode);
    }
    static int Spawners() { return Battle().GetObjectCount(EGameObjectType::MonsterCreater); }
};

TEST_F(Fort, TheBossCarriesItsLifeNetsATowerAndDropsASpawner)
{
    EnterFort("", EDupType::Hard);
    Monster& boss = AwaitMonster();
    // 50,000 * 1.44 = 72,000. The doubling for the hard mode is not in it, though it does apply to
    // the spawned monsters checked below.
    EXPECT_DOUBLE_EQ(boss.GetHP(), 72000);
    EXPECT_FALSE(Fort_IsCanSelect());
    boss.Damage(36000);
    EXPECT_NEAR(As<ProgressBar>(Find("Image_Up/Hp"))->Percent(), 50, 1);

    const Tower& hero = *Tower_GetAnimalTower();
    ASSERT_TRUE(WaitUntil([&] { return !hero.IsEnable(); }));
    // The marker that aims the net goes once the net has landed and the hero is disabled.
    EXPECT_FALSE(g_AimTipEffectTag);
    Destroy({0, 8});
    EXPECT_TRUE(hero.IsEnable());
    EXPECT_EQ(Battle().GetPhyProp({0, 8}), EPhy::Tower);

    ASSERT_TRUE(WaitUntil([] { return Spawners() == 1; }));
    // The spawner is used up and the boss has gone by now, so the fort can be selected and only
    // the spawner's three monsters are left.
    ASSERT_TRUE(WaitUntil([] { return Spawners() == 0 && Fort_IsCanSelect(); }));
    ASSERT_EQ(Battle().GetMonsters().size(), 3u);
    EXPECT_DOUBLE_EQ(Battle().GetMonsters()[0]->GetMaxHP(), Battle().GetMonsterCreater().GetMonsterFinalHP(4000) * 2);
    // The fort takes over the life that the boss had left: 72,000 less the 36,000 dealt above,
    // with some room for shots from the hero.
    EXPECT_NEAR(ObstacleAt(kFort)->GetHP(), 36000, 2000);
    EXPECT_FALSE(ObstacleAt(kFort)->HasBuff(EBuffType::CantBeAttack));
}

TEST_F(Fort, ItsFallWinsOnlyWithEveryConditionMet)
{
    Enter(R"("Type": 3, "FortHP": 300, "Put": [[3, 6, "Fort"]])");
    Build("HuoChai", {2, 6});
    TapTile(kFort);
    WaitUntil([] { return HasResult(Battle()); });
    EXPECT_EQ(Battle().GetResult(), EResult::Win);

    // The same fall now counts as a defeat, because the quest's condition is not met.
    EnterFort(R"("Quest1": [{"Type": 101, "Args": "99"}], )");
    KillNextMonster();
    EXPECT_EQ(Battle().GetResult(), EResult::Lose);
}

TEST_F(Fort, ItsMonstersFellTheHomeOfAPlayerWhoDeclinesEverySecondChance)
{
    Enter(R"("Type": 3, "FirstWave": 1, "Put": [[3, 6, "Fort"]],
             "Monsters": [[{"Type": "Grub", "Count": 2, "HP": 1e7, "Speed": 300}]])");
    ASSERT_TRUE(WaitUntil([] { return HasResult(Battle()); }, 120));
    // Just one wave is listed, so it has to be sent again for the fort's monsters to bring the
    // home down.
    EXPECT_GT(Battle().GetMonsterCreater().GetLoopCount(), 0);
    Wait(1);
    Tap("Button_Close");
    Wait(3);
    EXPECT_EQ(Battle().GetResult(), EResult::Lose);
    EXPECT_EQ(Battle().GetResultStep(), 0);
}

TEST_F(Fort, ANetCannotBeDestroyedBeforeItLands)
{
    EnterFort();
    // The fort is the first building, and the net, added while still in the air, is the second and
    // last.
    ASSERT_TRUE(WaitUntil([] { return Battle().GetBuildings().size() == 2; }));
    Building& net = *Battle().GetBuildings().back();
    net.Damage(1e12, nullptr, "Bomb");
    ASSERT_TRUE(net.IsInBattle());

    // Long enough for the net to land; the same blow that did nothing before now destroys it and
    // frees the hero.
    Wait(0.6);
    EXPECT_FALSE(g_AimTipEffectTag);
    net.Damage(1e12, nullptr, "Bomb");
    EXPECT_TRUE(Tower_GetAnimalTower()->IsEnable());
    EXPECT_EQ(Battle().GetPhyProp({0, 8}), EPhy::Tower);
}

TEST_F(Fort, ARewindTakesBossSpawnerNetAndMarkerAway)
{
    EnterFort();
    ASSERT_TRUE(WaitUntil([] { return Spawners() == 1; }));
    ASSERT_TRUE(g_AimTipEffectTag);
    TimeBack::GetInstance().Restart();
    // As long as a net takes to land, so one still in flight after the restart would show itself
    // here.
    Wait(0.6);
    EXPECT_EQ(Spawners(), 0);
    EXPECT_FALSE(g_AimTipEffectTag);
    EXPECT_TRUE(Tower_GetAnimalTower()->IsEnable());
    TapTile(kFort);
    EXPECT_EQ(Battle().GetSelectTargetId(), Battle().GetFortId());
}

TEST_F(Fort, AHeroSwappedUnderANetStaysNetted)
{
    EnterFort();
    ASSERT_TRUE(WaitUntil([] { return !Tower_GetAnimalTower()->IsEnable(); }));
    Tower_ChangeAnimal("Bear2", 1);
    EXPECT_FALSE(Tower_GetAnimalTower()->IsEnable());
    // The net belongs to the tile and not to the hero it caught, so the new hero is disabled until
    // the net is destroyed.
    EXPECT_EQ(Battle().GetPhyProp({0, 8}), EPhy::Block);
    Destroy({0, 8});
    EXPECT_TRUE(Tower_GetAnimalTower()->IsEnable());
}

} // namespace
} // namespace hg
