/*
 * Checks in what order the core calls its listener, and how it handles time, waves, results, ids
 * and pauses. The callbacks write notes as text, keep the life of each monster sent and the time
 * of each strike of the clock, and declare the win themselves. A test starts a level, runs it for
 * some seconds, often kills what is on the field, and compares the notes. Two further fixtures
 * play the rules' part for a flying boss and compare the state hashes of whole battles.
 */
#include "Battle.h"

namespace hg {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::IsEmpty;

class BattleFlow : public Battle {
protected:
    void GameScene_BeforeInit(GameScene&) override { Note("BeforeInit"); }
    void Building_OnCreate(Building& building) override { Note("OnCreate " + building.GetTypeName()); }
    void GameScene_OnInitBuilding(Building&) override { Note("OnInitBuilding"); }
    void Tower_BeforeCreate(Tower&) override { Note("BeforeCreate"); }
    void Tower_OnCreate(Tower& tower, bool) override { Note("OnCreate " + tower.GetTypeName()); }
    void Tower_InitOnBuild(Tower&) override { Note("InitOnBuild"); }
    void GameScene_OnCreate(const std::string& name, Vec2) override { Note("OnCreate " + name); }
    void GameScene_DropHoneyMonster(const std::string&, const std::string&) override
    {
        Note("DropHoneyMonster");
        // The type set here is the one that comes with the second wave as "Sent S_Honey".
        Scene().SetHoneyMonsterType("S_Honey");
    }
    void GameScene_AddLevelBg() override { Note("AddLevelBg"); }
    void GameScene_OnInit(GameScene&) override { Note("OnInit"); }

    void MonsterCreater_OnOneRoundFinish(double) override { Note("OneRoundFinish"); }
    void MonsterCreater_OnRoundChanged(int wave) override { Note("Wave " + std::to_string(wave)); }
    void MonsterCreater_BeginCreateMonster() override { Note("Begin"); }
    void MonsterCreater_OnCreateMonster(Monster& monster) override
    {
        Note("Sent " + monster.GetTypeName());
        // Taken as the monster is sent, with the growth of its wave and mode already in it.
        lives.push_back(monster.GetMaxHP());
    }
    void MonsterCreater_OnOnRoundMonsterFinish() override { Note("AllOut"); }
    void GameObject_OnDead(GameObject&, const std::string&) override { Note("Dead"); }
    // The note holds the life left after the bite, so "Bite 0" is the one that brings the home
    // down.
    void GameScene_OnMonsterAttack(Monster&, int) override { Note("Bite " + std::to_string(Scene().GetLife())); }
    void DialogBox_RePlaying(GameScene&) override { Note("RePlaying"); }
    void GameScene_OnResult() override { Note("OnResult"); }
    void GameScene_OnUpdate(double) override { seconds.push_back(Scene().GetRunningTime()); }
    void Tutorial_Run() override { ++tutorialPolls; }
    void GameScene_CheckIsWin() override
    {
        // Both halves are needed: the waves are finished as soon as the last monster is out, while
        // it may still be walking.
        if (Scene().GetMonsterCreater().IsFinished() && Scene().GetMonsters().empty())
            Scene().SetResult(EResult::Win);
    }

    void KillAll()
    {
        for (Monster* monster : Scene().GetMonsters())
            monster->Damage(monster->GetMaxHP());
    }

    void StartUnguarded(int level = kNormalLevel, EDupType mode = EDupType::Normal)
    {
        Start(level, mode);
        // Needs a level that sets up at least one tower. It is taken away so that it cannot kill
        // monsters before the test does.
        Scene().RemoveObject(*Scene().GetTowers().front());
        // Drops the notes of the set-up, so that a test compares just what happens from here on.
        calls.clear();
    }

    std::vector<double> lives;
    std::vector<double> seconds;
    int tutorialPolls = 0;
};

TEST_F(BattleFlow, CallsBackInOrderFromSetUpToTheWin)
{
    Start();
    // Each building is created and then reported as set up. A tower has one more call before its
    // creation, and the level as a whole reports last.
    EXPECT_THAT(calls, ElementsAre("BeforeInit", "OnCreate Haystack", "OnInitBuilding", "OnCreate Bubble_Meat",
                                   "OnInitBuilding", "OnCreate Stone", "OnInitBuilding", "OnCreate Cage",
                                   "OnInitBuilding", "BeforeCreate", "OnCreate Bear1", "InitOnBuild",
                                   "OnCreate Cloud_21", "DropHoneyMonster", "AddLevelBg", "OnInit"));
    Scene().RemoveObject(*Scene().GetTowers().front());
    calls.clear();

    Run(3);
    KillAll();
    Run(4.5);
    KillAll();
    Run(1);
    EXPECT_THAT(calls, ElementsAre("OneRoundFinish", "Wave 1", "Begin", "Sent Grub", "Sent Grub", "AllOut", "Dead",
                                   "Dead", "OneRoundFinish", "Wave 2", "Begin", "Sent Mouse", "Sent Grub",
                                   "Sent S_Honey", "AllOut", "Dead", "Dead", "Dead", "OnResult"));
    // Five monsters died: three Grubs at 10 each, and the Mouse and S_Honey for the 9 and 10. That
    // makes 1049.
    EXPECT_EQ(Scene().GetMoney(), 1000 + 3 * 10 + 9 + 10);
}

TEST_F(BattleFlow, MonsterLifeGrowsByWaveAndModeAndARewindTakesTheGrowthBack)
{
    StartUnguarded(kNormalLevel, EDupType::Hard);
    MonsterCreater& waves = Scene().GetMonsterCreater();
    Run(3);
    // Kept while wave one is on, before the second wave raises it, and handed back in the rewind
    // below.
    const double growthInWaveOne = waves.GetHPBase2();
    KillAll();
    Run(3);
    // A Grub has 300 life on a normal level and 600 here. Wave two multiplies by 1.5, so the Mouse
    // gets 200 * 2 * 1.5 = 600 and the Grub 900.
    EXPECT_THAT(lives, ElementsAre(600, 600, 200 * 2 * 1.5, 900));

    KillAll();
    lives.clear();
    // Goes back to before wave one. With the old growth restored, the wave that follows sends
    // Grubs of 600 again instead of 900.
    waves.OnTimeBack(1, 0, growthInWaveOne);
    EXPECT_EQ(waves.GetCurRound(), 0);
    Run(3);
    EXPECT_THAT(lives, ElementsAre(600, 600));
    EXPECT_EQ(waves.GetCurRound(), 1);
}

TEST_F(BattleFlow, WithoutAGrowthOfItsOwnALevelsMonstersGainTwelveHundredthsOfTheirLifeEachWave)
{
    const auto level = ConfigNode::Parse(R"({"Type": 1, "Theme": "meadow", "Money": 100, "FirstWave": 1, "WaveGap": 1,
        "Map": ["........", "........", "........", "........", "S======H", "........", "........", "........",
                "........", "........", "........"],
        "Monsters": [[{"Type": "Grub"}], [{"Type": "Grub"}], [{"Type": "Grub"}]]})",
                                         "plain");
    GsMgr::StartLevel(1, 1, EDupType::Normal, Level::Read(level)).SetCountDown(false);
    Scene().SetPause(false);
    for (int wave = 0; wave < 3; ++wave) {
        // First wave and gap are one second each, so 1.5 seconds bring the next wave out before it
        // is killed.
        Run(1.5);
        KillAll();
    }
    // The gain is a share of the first life and does not compound: 300, 336, 372. Compounding
    // would make the third about 376.
    EXPECT_THAT(lives, ElementsAre(DoubleEq(300), DoubleEq(336), DoubleEq(372)));
}

TEST_F(BattleFlow, TheHomesFallOffersASecondChanceAndThenReportsOnce)
{
    StartUnguarded();
    // One life left, so the first bite decides the battle.
    Scene().SetLife(1, 5);
    Run(10);
    EXPECT_EQ(Count("Bite 0"), 1);
    EXPECT_EQ(Scene().GetResult(), EResult::Lose);
    // The hash stands for the whole state. Two seconds under a pause must leave it as it is.
    const auto frozen = Scene().GetStateHash();

    Scene().SetPause(true);
    Run(2);
    EXPECT_EQ(Scene().GetStateHash(), frozen);
    EXPECT_EQ(Count("RePlaying"), 1);
    EXPECT_EQ(Count("OnResult"), 0);

    // What a second chance consists of: the result and its step are reset, life is given back, and
    // the pause ends. The battle then goes on and can be lost again.
    Scene().SetResult(EResult::None);
    Scene().SetResultStep(0);
    Scene().SetLife(1, 5);
    Scene().SetPause(false);
    Run(3);
    EXPECT_EQ(Count("RePlaying"), 2);
    // This time the step alone is reset and the defeat stays, which leads to the one final report.
    Scene().SetResultStep(0);
    Run(1);
    EXPECT_EQ(Count("OnResult"), 1);
}

TEST_F(BattleFlow, TheClockStrikesEachWholeSecondAtAnySpeedAndAgainWhenSetBack)
{
    // Created without Start, so countdown and pause are still on. The clock does not strike, but
    // the tutorial is polled on every tick: 120 times in two seconds.
    ASSERT_TRUE(GsMgr::CreateLevel(1, kNormalLevel, EDupType::Normal));
    Run(2);
    EXPECT_THAT(seconds, IsEmpty());
    EXPECT_EQ(tutorialPolls, 120);

    Scene().SetCountDown(false);
    Scene().SetPause(false);
    Run(1.5);
    // Double speed: 1.5 seconds and then 1 second at twice the pace reach 3.5, which passes 1, 2
    // and 3.
    Scene().SetSpeedUp(true);
    Run(1);
    // From 1.25, half a second at double speed reaches 2.25 and so strikes 2 a second time.
    Scene().SetRunningTime(1.25);
    Run(0.5);
    EXPECT_THAT(seconds, ElementsAre(1, 2, 3, 2));
}

TEST_F(BattleFlow, ABattleLeavesNoPauseBehind)
{
    Start();
    const ObjectId hero = Scene().GetTowers().front()->GetObjectId();
    // A pause left on by the old battle. The start of the next one has to lift it, and the old
    // hero's id must lead nowhere.
    g_Scheduler.SchedulerSetPause(true);
    Start();
    EXPECT_FALSE(g_Scheduler.IsPaused());
    EXPECT_EQ(ObjMgr::GetInstance().GetObject(hero), nullptr);

    Run(0.1);
    g_Scheduler.SchedulerSetPause(true);
    // Leaving for another scene ends the battle and lifts the pause as well.
    Director::Get().RunScene(Node::Create());
    EXPECT_EQ(GsMgr::GetGameScene(), nullptr);
    EXPECT_FALSE(g_Scheduler.IsPaused());
}

TEST_F(BattleFlow, AnObjectComesBackUnderItsIdAndAMonsterRejoinsItsPath)
{
    StartEmpty();
    const auto original = Dummy({200, kLane});
    const ObjectId id = original->GetObjectId();
    Scene().SetSelectTargetId(id);
    // Removing the object also clears the selection that pointed at it.
    Scene().RemoveObject(*original);
    EXPECT_EQ(ObjMgr::GetInstance().GetObject(id), nullptr);
    EXPECT_EQ(Scene().GetSelectTargetId(), std::nullopt);

    const auto again = Monster::ScriptCreate({}, "Grub", 0);
    // The id is given before the monster joins the scene, so that it can be looked up under it
    // afterwards.
    again->SetObjectId(id);
    again->GetMove().SetSpeed(60);
    // Starts 60 off the lane. At speed 60, two seconds cover 120: the first 60 lead back to the
    // path and the other 60 along it, from 200 to 260.
    Put(again, {200, kLane + 60});
    EXPECT_EQ(ObjMgr::GetInstance().Get<Monster>(id), again.get());
    Run(2);
    EXPECT_NEAR(again->GetPosition().x, 260, 1.5);
    EXPECT_EQ(again->GetPosition().y, kLane);
}

TEST_F(BattleFlow, OnABossLevelMonstersCircleAndNeverBite)
{
    StartUnguarded(kBossLevel);
    // 90 seconds are enough for all 11 monsters to be out. None reaches the home, so the life
    // stays at 5 and nobody leaves the field.
    Run(90);
    EXPECT_EQ(Scene().GetLife(), 5);
    EXPECT_EQ(Scene().GetMonsters().size(), 11u);
    EXPECT_TRUE(Scene().GetMonsterCreater().IsFinished());
}

class FortFlow : public BattleFlow {
protected:
    void Monster_OnCreate(Monster& monster) override
    {
        // A monster that does not fly has no such movement and gives null.
        if (MoveFlyBoss* flight = monster.GetMoveFlyBoss())
            flight->SetTotalMoveCount(monster.GetExtraConfig().GetInt("MoveCount"));
    }
    void Fort_BossPrepareSkill(Monster& boss, int move) override
    {
        Note("Prepare " + std::to_string(move));
        boss.GetMoveFlyBoss()->SetSkillType(ESkillType::CreateMonster);
        // Moves count from one and the points from zero. The execution below checks that the boss
        // has arrived at this very point.
        boss.GetMoveFlyBoss()->SetTargetPos(Scene().GetMonsterCreaterPoint(move - 1));
        boss.GetMoveFlyBoss()->SetDelayTime(2);
    }
    void Fort_BossExecuteSkill(Monster& boss, ESkillType, int move) override
    {
        Note("Execute " + std::to_string(move));
        EXPECT_EQ(boss.GetPosition().x, Scene().GetMonsterCreaterPoint(move - 1).x);
        const auto spawner = Put(GameObject::Create(EGameObjectType::MonsterCreater, "bullet/zuqiu.png"), {});
        spawner->SetExtraArg(0, 0.5);
        // The move's number goes in as the third argument: the expected notes hold one "Spawn"
        // after the first move and two after the second.
        spawner->SetExtraArg(2, move);
        spawner->RegisterUpdate();
    }
    void Fort_OnCreateMonster(GameObject&) override { Note("Spawn"); }
    void Fort_OnBossFlyAway(Monster& boss) override
    {
        Note("FlyAway");
        Scene().RemoveObject(boss);
    }
};

TEST_F(FortFlow, TheBossFliesItsMovesAndTheWavesLoop)
{
    StartUnguarded(kFortLevel);
    Run(3);
    KillAll();
    calls.clear();
    Run(25);
    // Asserted before the cut, because resize would fill a shorter list with empty notes.
    ASSERT_GE(calls.size(), 15u);
    // The waves go round without end, so the notes run on past the part that is compared.
    calls.resize(15);
    EXPECT_THAT(calls, ElementsAre("OneRoundFinish", "Wave 2", "Begin", "Sent FlyQuillard", "AllOut", "Prepare 1",
                                   "Execute 1", "Spawn", "Prepare 2", "Execute 2", "Spawn", "Spawn", "FlyAway",
                                   "OneRoundFinish", "Wave 1"));
    EXPECT_EQ(Scene().GetMonsterCreater().GetLoopCount(), 1);
    EXPECT_FALSE(Scene().GetMonsterCreater().IsFinished());
}

class Repeatability : public Battle {
protected:
    // Critical hits and stuns make the battle depend on its seed.
    std::uint64_t Play(std::uint64_t seed, bool speedUp)
    {
        constexpr double kSeconds = 20;
        // Seeded before the start, so that what the set-up draws also depends on the seed.
        Random::Seed(seed);
        Start(kBossLevel);
        Build("MuChui", {175, 525});
        Build("Bear2", {385, 525});
        Build("YanHua", {385, 315});
        Scene().SetSpeedUp(speedUp);
        // Scene and objects are told of the speed separately, and both need to agree.
        ObjMgr::GetInstance().OnSpeedUp(speedUp);
        // Half the time at double speed, so both runs cover the same 20 seconds of battle.
        Run(speedUp ? kSeconds / 2 : kSeconds);
        return Scene().GetStateHash();
    }
};

TEST_F(Repeatability, TheSeedAloneDecidesTheBattle)
{
    const auto first = Play(1, false);
    EXPECT_EQ(Play(1, false), first);
    EXPECT_EQ(Play(1, true), first);
    // Shows that chance does enter the hash. Without it, the equal hashes above could come from a
    // battle that draws nothing.
    EXPECT_NE(Play(2, false), first);
}

} // namespace
} // namespace hg
