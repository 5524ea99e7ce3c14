/*
 * Plays the boss level through the boss's entrance, its two skills, a replay and the ways in which
 * the level ends. Most tests use a configuration in which the boss acts only on request, then call
 * Boss_UseSkill and wait out the flight of the nets or the growth of the shields. Nets, marks and
 * timers live in globals and on the map, so several tests replay or cancel halfway and check that
 * nothing of the earlier run acts on the new one.
 */
#include "DialogBox.h"
#include "FlowTest.h"
#include "battle/Fort.h"
#include "battle/GameInterface.h"
#include "battle/Monster.h"

#include <algorithm>

namespace hg {
namespace {

class BossLevel : public FlowTest {
protected:
    // The boss uses a skill only when the test tells it to.
    static constexpr char kQuietBoss[] = R"({"EachSkillTime": 0, "Tutorial": []})";

    // Null while the boss is absent or its model still hidden, so the function can be handed to
    // WaitUntil as it is.
    static Monster* Boss()
    {
        const auto monsters = Scene().GetMonsters();
        const auto boss = std::ranges::find(monsters, kBossType, &Monster::GetTypeName);
        return boss != monsters.end() && (*boss)->GetModel()->IsVisible() ? *boss : nullptr;
    }

    static auto Shielded()
    {
        return std::ranges::count_if(Scene().GetMonsters(),
                                     [](auto* monster) { return monster->HasBuff(EBuffType::CantBeAttack); });
    }

    static auto Nets() { return std::ranges::count(Scene().GetBuildings(), "Net2", &Building::GetTypeName); }
    static auto Disabled() { return std::ranges::count(Scene().GetTowers(), false, &Tower::IsEnable); }

    // With the hero, five towers stand in reach: enough for two of the three nets.
    void ThrowTwoNets()
    {
        Play(kBossLevel, kQuietBoss);
        for (const int column : {0, 1, 2, 3})
            Build(column, 1);
        ASSERT_TRUE(WaitUntil(Boss));
        // The caller cannot choose the skill, so the boss is asked again until nets are on their
        // way.
        while (g_bossNetTag.empty())
            Boss_UseSkill(*Boss());
        ASSERT_EQ(g_bossNetTag.size(), 2u);
    }

    void Replay()
    {
        // The replay is paid for with one restart, which the player must own before the button is
        // tapped.
        Own(ESaveNumType::RestartNumber, 1);
        Tap("Button_Prewave");
        WaitForPopup();
        Tap("Button_QueDing");
    }
};

TEST_F(BossLevel, TheEntranceHoldsThePauseUntilTheCrateHasLanded)
{
    Enter(kBossLevel);
    ASSERT_TRUE(WaitUntil(Boss_IsEntering));
    // None of these may open a menu or end the pause, for the entrance needs the pause until the
    // crate is down.
    for (const char* button : {"Button_Pause", "Button_More", "Button_Prewave"})
        Tap(button);
    Press(Key::Back);
    EXPECT_TRUE(Scene().IsPause());
    EXPECT_FALSE(GsMgr_GetTipUI());
    WaitForPlay();
    ASSERT_TRUE(g_bossTypePXTag);
    EXPECT_NEAR(Distance(g_bossTypePXTag->Position(), Scene().GetBorn()->GetPosition()), 0, 0.01);

    Enter(kBossLevel, R"({"Monsters": [[{"Type": "BossQuillard"}]]})");
    WaitUntil([] { return g_GameStarted; });
    EXPECT_FALSE(Scene().IsPause()) << "a boss who comes first needs no entrance";
}

// The plane and its crate stop beneath a notice, wherever they are, and go on once it is answered.
TEST_F(BossLevel, TheEntranceStandsStillBeneathANotice)
{
    // Both nodes come and go during the entrance, so they are looked up at each use. A crate
    // outside the scene counts as none.
    const auto plane = [] { return Scene().GetTmxLayer()->Child(EPhy::Boss); };
    const auto crate = [] { return g_bossTypePXTag && g_bossTypePXTag->InScene() ? g_bossTypePXTag.Get() : nullptr; };
    for (const bool falling : {false, true}) {
        SCOPED_TRACE(falling ? "the crate falls" : "the plane comes");
        Enter(kBossLevel);
        ASSERT_TRUE(WaitUntil(Boss_IsEntering));
        // One pass waits up to 3 seconds for the crate to appear. The other waits 1.2 seconds, in
        // which the plane is under way, and demands that there is no crate yet.
        ASSERT_TRUE(falling ? WaitUntil([&] { return crate() != nullptr; }, 3) : (Wait(1.2), !crate()));
        DialogBox_Push({.msg = {.Context = {{.Txt = "进度保存好了"}}}, .centerCmd = DialogCmd{}});
        Wait(0.1);
        const Vec2 planeAt = plane()->Position();
        const Vec2 crateAt = falling ? crate()->Position() : Vec2{};
        Wait(10);
        EXPECT_EQ(plane()->Position(), planeAt) << "the plane flew on beneath the notice";
        EXPECT_EQ(crate() != nullptr, falling);
        if (falling) {
            EXPECT_EQ(crate()->Position(), crateAt) << "the crate fell on beneath the notice";
        }
        EXPECT_TRUE(Boss_IsEntering() && Scene().IsPause());

        CloseDialog("进度保存好了");
        Wait(0.1);
        EXPECT_NE(plane()->Position(), planeAt) << "the plane stayed held";
        WaitForPlay();
        ASSERT_TRUE(crate());
        EXPECT_NEAR(Distance(crate()->Position(), Scene().GetBorn()->GetPosition()), 0, 0.01);
    }
}

TEST_F(BossLevel, TheFirstSkillShieldsAndATapBreaksThem)
{
    Play(kBossLevel);
    ASSERT_TRUE(WaitUntil(Shielded));
    // The boss starts its skill at 8 seconds and the shields take another 3.5 to be complete,
    // which makes 11.5 on the battle's clock.
    EXPECT_NEAR(Scene().GetRunningTime(), 8 + 3.5, 0.2);
    EXPECT_EQ(Shielded(), 2);
    EXPECT_FALSE(Saved().IsFirstSkill()) << "the lesson is owed only once";
    // The tap lands 90 above the boss's position, on its body. It must break the shield without
    // also making the boss the towers' target.
    Tap(OnScreen(Boss()->GetPosition() + Vec2{0, 90}));
    EXPECT_FALSE(Boss()->HasBuff(EBuffType::CantBeAttack) || Boss()->GetModel()->Child(kShieldHintTag));
    EXPECT_FALSE(Scene().GetSelectTargetId());
}

TEST_F(BossLevel, ShieldsOnTheirWayDieWithTheBoss)
{
    Play(kBossLevel, kQuietBoss);
    ASSERT_TRUE(WaitUntil(Boss));
    Boss_UseSkill(*Boss());
    // After 3.2 of the 3.5 seconds the shields are still growing. The boss dies at that moment,
    // and the second of waiting covers the time at which they would have been complete.
    Wait(3.2);
    const auto& bearer = Scene().GetMonsters().front()->GetModel();
    ASSERT_TRUE(bearer->Child(kGrowingShieldTag));
    Boss()->Damage(Boss()->GetHP());
    Wait(1);
    EXPECT_FALSE(bearer->Child(kGrowingShieldTag));
    EXPECT_EQ(Shielded(), 0);
}

TEST_F(BossLevel, NetsDisableTowersUntilAReplay)
{
    ThrowTwoNets();
    Wait(4.1);
    EXPECT_EQ(Nets(), 2);
    EXPECT_EQ(Disabled(), 2);
    // The time is changed first, so that 60 after the replay shows a reset and not an untouched
    // value.
    Boss_AddTime(5);
    Replay();
    EXPECT_EQ(Nets() + Disabled(), 0);
    EXPECT_EQ(Boss_GetGameTime(), 60);
    EXPECT_TRUE(Boss_IsEntering());
}

TEST_F(BossLevel, ANetClosesTheMenuOfTheTowerThatItLandsOn)
{
    ThrowTwoNets();
    const auto towers = Scene().GetTowers();
    // A tower that a net is flying towards carries a mark in this slot, which tells the test whose
    // menu to open before the net lands.
    const auto target = std::ranges::find_if(towers, [](Tower* tower) { return tower->GetExtraArg(kNetMarkSlot) > 0; });
    ASSERT_NE(target, towers.end());
    Tap(OnScreen((*target)->GetPosition()));
    Wait(0.3);
    ASSERT_TRUE(GameInterface::IsMenuOpen());
    Wait(4.1);
    EXPECT_FALSE((*target)->IsEnable());
    EXPECT_FALSE(GameInterface::IsMenuOpen());
}

TEST_F(BossLevel, NoNetLandsAfterAReplay)
{
    ThrowTwoNets();
    Replay();
    // Nets land within 4.1 seconds, so 5 are enough for one that survived the replay to show
    // itself.
    Wait(5);
    EXPECT_EQ(Nets() + Disabled(), 0);
    EXPECT_EQ(TowerAt(3, 4)->GetExtraArg(kNetMarkSlot), 0);
}

TEST_F(BossLevel, CancellingSkillsSparesTheEffectsThatCameAfterThem)
{
    ThrowTwoNets();
    Wait(4.1);
    // The nodes themselves are kept, so that each can still be asked after the cancelling whether
    // it was removed. The nets have landed by then, and a tag remembered from their effects must
    // not hit one of these new ones.
    std::vector<NodePtr> later;
    later.reserve(kMapColumns);
    for (int column = 0; column < kMapColumns; ++column)
        later.push_back(
            Scene().GetTmxLayer()->Child(GameInterface::AddSceneEffect("AimTip", Point(column, 9)).value()));
    Boss_CancelSkills();
    EXPECT_EQ(std::ranges::count(later, true, &Node::IsRemoved), 0);
}

TEST_F(BossLevel, TheDeadlineHintStaysItsFullTimeAfterAReplay)
{
    Play(kBossLevel);
    ASSERT_TRUE(WaitUntil([] { return IsShown("Banner"); }));
    Wait(3);
    Replay();
    WaitForPlay();
    // The banner shows for between 11 and 12 seconds. A timer left over from before the replay
    // would have hidden the new one too early.
    Wait(11);
    EXPECT_TRUE(Shows("消灭所有怪物"));
    Wait(1);
    EXPECT_FALSE(IsShown("Banner"));
}

TEST_F(BossLevel, IsLostWhenItsTimeIsUpAndWonOnAClearField)
{
    Play(kBossLevel, R"({"EachSkillTime": 0, "GameTime": 15})");
    Boss_AddTime(5);
    // The battle lasts 15 + 5 = 20 seconds. After 10.1 of them 9.9 are left, and the display
    // rounds up to 10.
    Wait(10.1);
    EXPECT_EQ(TextOf("Hp"), "10");
    ASSERT_TRUE(WaitUntil([] { return !g_GameStarted; }));
    EXPECT_EQ(Scene().GetResult(), EResult::Lose);
    EXPECT_NEAR(Scene().GetRunningTime(), 20, 0.1);

    Play(kBossLevel, kQuietBoss);
    ASSERT_TRUE(WaitUntil(Boss));
    KillMonsters();
    Tick();
    EXPECT_EQ(Scene().GetResult(), EResult::Win);
}

} // namespace
} // namespace hg
