// The rewind, and the two offers of a failing battle.
#include "battle/TimeBack.h"
#include "FlowTest.h"
#include "Ui/front/Progression.h"
#include "battle/Actors.h"
#include "engine/Services.h"
#include "util/Dates.h"

#include <fmt/core.h>

#include <set>

namespace hg {
namespace {

// Compares the battle before and after a rewind as sets of text lines. A set ignores the order in
// which objects are stored, and a failed comparison prints lines that can be read.
class Rewind : public FlowTest {
protected:
    // Everything that a rewind promises to bring back, one fact to a line.
    static std::set<std::string> Facts()
    {
        using enum EGameObjectType;
        auto& scene = Scene();
        std::set<std::string> facts{fmt::format("money {} life {}", scene.GetMoney(), scene.GetLife())};
        for (const TilePos tile : AllTiles())
            facts.insert(fmt::format("tile {} {}: {}", tile.x, tile.y, static_cast<int>(scene.GetPhyProp(tile))));
        for (const auto kind : {Tower, Building, Fruit, Object, MonsterCreater})
            for (auto* object : scene.GetObjectTable(kind))
                facts.insert(Describe(*object));
        // Of the bullets only bombs are compared. Others may be in the air at the snapshot and
        // gone after the rewind without failing a test.
        for (auto* bullet : scene.GetBullets())
            if (bullet->GetTowerType() == kBombType)
                facts.insert(Describe(*bullet));
        return facts;
    }

    static std::string Describe(GameObject& object)
    {
        // The object's id is part of the line, so a restored object must come back under its old
        // id and not merely look the same.
        auto text = fmt::format("{} {} at {} {} hp {}/{} slot {}", object.GetObjectId(), object.GetTypeName(),
                                object.GetPosition().x, object.GetPosition().y, object.GetHP(), object.GetMaxHP(),
                                object.GetExtraArg(0));
        for (const auto& buff : object.GetBuffs())
            text += fmt::format(" buff {} {}", static_cast<int>(buff.m_Type), buff.m_Value);
        // Null for whatever is not a tower, which then has no level, food or range in its line.
        if (const auto* tower = object.GetTower())
            text += fmt::format(" level {} food {} range {}", tower->GetLevel(), tower->GetTotalFruitCount(),
                                tower->GetRange());
        return text;
    }

    static Fruit& DropFood(int column, int row) { return Fruit_Place(Fruit::Create("IceCream"), Point(column, row)); }

    static void GrantReplays(double days)
    {
        // The old right is withdrawn first, so that the new one runs from now instead of depending
        // on what was left. Parts of a day are allowed: 1.0 / 24 gives 3600 seconds.
        Saved().SetAuthorityRestart(false);
        Saved().SetAuthorityRestart(true, Clock::Epoch(), static_cast<std::int64_t>(days * kSecondsPerDay));
    }

    static std::int64_t Cards() { return Saved().GetData(ESaveNumType::RestartNumber); }
};

TEST_F(Rewind, UndoesEveryKindOfAction)
{
    g_selectLevelBuf = {true, true, false, false};
    Own(ESaveNumType::RestartNumber, 2);
    Own(ESaveNumType::Honey, 1);
    Play(kNormalLevel, R"({"FirstWave": 8})");
    Build(1, 2);
    Build(1, 8);
    Build(2, 8, "LengDong");
    DropFood(4, 8);
    DropFood(5, 9);
    Wait(1);
    // Fed before the snapshot, so the rewind has to bring back a tower that has already eaten,
    // even though it is sold below.
    Drag(At(4, 8), At(1, 2));
    ASSERT_EQ(TowerAt(1, 2)->GetTotalFruitCount(), 1);
    WaitForWave(2);
    const auto facts = Facts();
    // A copy, kept to be compared with the live statistics after each rewind.
    auto stat = Stat::GetInstance();
    const double time = Scene().GetRunningTime();

    // From here on each step spoils a different part of the snapshot: a tower is sold, one
    // upgraded, one fed and one moved, others are built, a target and a building are damaged, life
    // is lost and the skill is started.
    Choose(1, 2, "Button_Sell");
    Drag(At(1, 8), At(1, 7), 0.2);
    Drag(At(5, 9), At(2, 8));
    Drag(At(2, 3), At(3, 8), 0.2);
    Build(4, 6);
    Build(0, 9, "Bomb");
    Tap(At(7, 0));
    Scene().FindObject(Scene().GetSelectTargetId())->Damage(10);
    GameScene_GetBuildingByTilePos(kMapGrid.TileAt(Point(0, 1)))->Damage(1e9);
    ASSERT_TRUE(WaitUntil([] { return Scene().GetLife() < 5; }));
    Tap("Button_Skill");
    Wait(3);
    // Makes sure that the actions took effect. Without this the comparison below could pass
    // because nothing had changed.
    ASSERT_TRUE(!TowerAt(1, 2) && TowerAt(1, 8)->GetLevel() == 2 && TowerAt(2, 8)->GetTotalFruitCount() == 1);
    ASSERT_TRUE(TowerAt(3, 8) && TowerAt(4, 6) && g_isUsingSkill);

    Tap("Button_Pause");
    // The second rewind follows at once, with no play in between, and must give the same battle
    // again. Each takes a card, so 1 and then 0 are left.
    for (int rewinds = 1; rewinds <= 2; ++rewinds) {
        Tap("Button_Prewave");
        EXPECT_EQ(Facts(), facts);
        EXPECT_EQ(Scene().GetRunningTime(), time);
        // The rewind itself is the one thing that stays counted. The copy is given the same count,
        // and everything else must be as it was at the snapshot.
        stat.OnUseTimeBack();
        EXPECT_TRUE(Stat::GetInstance() == stat);
        EXPECT_EQ(Cards(), 2 - rewinds);
    }
    EXPECT_TRUE(Scene().GetMonsters().empty());
    EXPECT_FALSE(g_isUsingSkill || Scene().GetSelectTargetId() || SceneChild(ESceneTag::SelTip));
    EXPECT_TRUE(Shows("重玩第2波"));
    EXPECT_EQ(Saved().GetData(ESaveNumType::Honey), 0);
    Tap("Button_Pause");
    // Running through the count-down again must reach the same state as the first time.
    WaitForWave(2);
    EXPECT_EQ(Facts(), facts);
}

TEST_F(Rewind, TheSecondCountDownCostsNoTimeAndEarnsNothing)
{
    GrantReplays(2);
    Play(kNormalLevel);
    WaitForWave(2);
    const auto facts = Facts();
    const double time = Scene().GetRunningTime();
    for (int replay = 0; replay < 2; ++replay) {
        Wait(1);
        Tap("Button_Prewave");
        EXPECT_EQ(Facts(), facts);
        EXPECT_EQ(Scene().GetBorn()->GetModel()->GetArmatureName(), "I") << "no wave was beaten, so nobody sulks";
        EXPECT_FALSE(Shows("第2波开始"));
        // Built during the count-down of the replay. The next pass rewinds once more and expects
        // the old facts, so this tower must vanish as well.
        Build(1, 8);
        WaitForWave(2);
        // The count-down has been sat through again, yet the battle's clock still shows the time
        // of the snapshot.
        EXPECT_EQ(Scene().GetRunningTime(), time);
    }
}

TEST_F(Rewind, KeepsWhatWasBoughtAndRevivesAFruitThatWasBeingCollected)
{
    Play(kNormalLevel);
    auto& gift = Fruit_Place(Fruit::Create("FestivalGift1"), Point(1, 8));
    const auto id = gift.GetObjectId();
    // The fruit is recorded in the middle of being collected, marked as picked and away from its
    // tile. It must come back unmarked on its own tile, since otherwise it would be caught
    // halfway.
    gift.SetExtraArg(kFruitPickedSlot, 1);
    gift.SetPosition(Point(5, 5));
    auto& keeper = TimeBack::GetInstance();
    keeper.StartRecord();
    Scene().RemoveObject(gift);
    // Both changes go through the keeper, which is what lets them outlast the rewind: life ends at
    // 6 and the tower at level 2, though the record was made before them.
    keeper.AddTreeLift(1);
    keeper.SetTowerLevel(*TowerAt(2, 3), 2);

    ASSERT_TRUE(keeper.Restart());
    EXPECT_EQ(Scene().GetLife(), 6);
    EXPECT_EQ(TowerAt(2, 3)->GetLevel(), 2);
    // A second passes before the look, so a fruit that went on being collected would be gone by
    // now.
    Wait(1);
    ASSERT_TRUE(Scene().FindObject(id));
    EXPECT_EQ(Scene().FindObject(id)->GetExtraArg(kFruitPickedSlot), 0);
    EXPECT_EQ(Scene().FindObject(id)->GetPosition(), Point(1, 8));
}

TEST_F(Rewind, GivesTheFortItsLifeBackFromTheFlyingBoss)
{
    constexpr int kFortLevel = 903;
    Own(ESaveNumType::RestartNumber, 1);
    Play(kFortLevel);
    WaitForWave(2);
    const auto facts = Facts();
    // The snapshot was taken before the boss arrived, so the rewind has to remove it, its monsters
    // and its id as well as restore the fort.
    ASSERT_TRUE(WaitUntil([] { return Scene().GetObjectCount(EGameObjectType::MonsterCreater) > 0; }));
    Scene().FindObject(Scene().GetFlyBossId())->Damage(5000);

    Tap("Button_Pause");
    Tap("Button_Prewave");
    EXPECT_EQ(Facts(), facts);
    EXPECT_TRUE(Scene().GetMonsters().empty() && !Scene().GetFlyBossId());
    EXPECT_EQ(Screen::Get("Hp")->Summary().percent, 100);
}

TEST_F(Rewind, CostsACardOnlyFromTheEndOfTheRightOnOrWhenNothingIsRewound)
{
    Own(ESaveNumType::RestartNumber, 2);
    Play(kNormalLevel);
    GrantReplays(1.25);
    Tap("Button_Prewave");
    EXPECT_EQ(Cards(), 2);

    GrantReplays(1.0 / 24);
    // The end itself no longer belongs to the right. At end - 1 the rewind is free and both cards
    // stay, at end it costs one and the right is cleared.
    const std::int64_t end = Saved().GetAuthorityRestart().endDate;
    Tap("Button_Prewave");
    SetClock(end - 1);
    Tap("Button_Prewave");
    EXPECT_EQ(Cards(), 2) << "the right holds to its last second";
    SetClock(end);
    Tap("Button_Prewave");
    EXPECT_EQ(Cards(), 1);
    EXPECT_FALSE(Saved().GetAuthorityRestart().isBuyRestart);

    Wait(2);
    // Init leaves the keeper with no record, so the button has nothing to go back to and may not
    // take the last card.
    TimeBack::GetInstance().Init();
    Tap("Button_Prewave");
    EXPECT_EQ(Cards(), 1);
    EXPECT_FALSE(Shows("重玩第"));
}

using SecondChance = Rewind;

TEST_F(SecondChance, ReliveIsFreeOnceThenCostsAHeartAndMayBeDeclined)
{
    Own(ESaveNumType::Relive, 1);
    Play(kNormalLevel, R"({"Monsters": [[{"Type": "Mouse", "Count": 60, "HP": 1e6}]]})");
    // The first relive is free and leaves the heart, the second spends it. The label with the
    // heart left is therefore expected only on the second pass, before the button is tapped.
    for (const int heartsLeft : {1, 0}) {
        WaitForPopup();
        EXPECT_EQ(Shows("(剩余1)"), heartsLeft == 0);
        Tap("Button_Replay");
        EXPECT_EQ(Saved().GetData(ESaveNumType::Relive), heartsLeft);
        EXPECT_EQ(Scene().GetLife(), 5);
        // The field is cleared on reviving, though one new monster may already have come in.
        EXPECT_LE(Scene().GetMonsters().size(), 1u);
        EXPECT_FALSE(Scene().IsPause());
    }
    WaitForPopup();
    Tap("Button_Close");
    Tick();
    EXPECT_EQ(Scene().GetResult(), EResult::Lose);
    EXPECT_FALSE(g_GameStarted);
}

TEST_F(SecondChance, AFailedConditionIsReplayedOrLost)
{
    Own(ESaveNumType::RestartNumber, 1);
    Play(kNormalLevel, R"({"Monsters": [[{"Type": "Mouse", "Count": 20, "HP": 1e6, "Gap": 4}]]})", EDupType::Hard);
    WaitForPopup();
    EXPECT_TRUE(Shows("你有个任务失败了"));
    Tap("Button_Replay");
    EXPECT_EQ(Cards(), 0);
    EXPECT_EQ(Scene().GetLife(), 5);

    // The only card is gone by now, so the second offer rests on this right alone.
    GrantReplays(30);
    WaitForPopup();
    EXPECT_TRUE(Shows("剩余30天")) << "the thirty days sold, though some seconds have passed";
    Tap("Button_Close");
    EXPECT_EQ(Scene().GetResult(), EResult::Lose);
}

TEST_F(SecondChance, TheLastHourOfTheRightStillReplaysForNothing)
{
    Own(ESaveNumType::RestartNumber, 1);
    Play(kNormalLevel, R"({"Monsters": [[{"Type": "Mouse", "Count": 20, "HP": 1e6, "Gap": 4}]]})", EDupType::Hard);
    // One hour is 1/24 of a day and is shown as 1 day, so the rest is rounded up. The card must
    // still be there after the replay, because the right pays for it.
    GrantReplays(1.0 / 24);
    WaitForPopup();
    EXPECT_TRUE(Shows("无限重玩（使用中）  剩余1天"));
    Tap("Button_Replay");
    EXPECT_EQ(Cards(), 1);
    EXPECT_TRUE(Saved().GetAuthorityRestart().isBuyRestart);
}

} // namespace
} // namespace hg
