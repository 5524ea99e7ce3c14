// The HUD, the menu, the result and the cheats.
#include "FlowTest.h"
#include "Ui/front/Progression.h"
#include "battle/Cheat.h"
#include "battle/LoadingScene.h"
#include "battle/Tower.h"

#include <fmt/core.h>

namespace hg {
namespace {

using Hud = FlowTest;

TEST_F(Hud, PausesAndDoublesTheClock)
{
    Play(kNormalLevel);
    Tap("Button_Pause");
    const double paused = Scene().GetRunningTime();
    Wait(1);
    EXPECT_EQ(Scene().GetRunningTime(), paused);
    EXPECT_TRUE(IsShown("Stop_1"));

    // The battle is already paused when Back opens the menu, so Button_Resume must bring back that
    // pause and not end it.
    Press(Key::Back);
    WaitForPopup();
    Tap("Button_Resume");
    EXPECT_TRUE(Scene().IsPause()) << "the menu gives back the pause that it found";

    // After doubling the speed, the second tap on Button_Pause lets the battle run again: two
    // seconds of waiting then show as four.
    Tap("Button_Up");
    Tap("Button_Pause");
    Wait(2);
    EXPECT_EQ(TextOf("Panel_Time"), "00:04");
}

TEST_F(Hud, LosesItsStarsOnTime)
{
    Play(kNormalLevel);
    for (const auto& [second, tag] : {std::pair{6, "star_1/2"}, {12, "star_1/3"}}) {
        // Looks half a second before the limit and, after the wait of one second, half a second
        // past it. The fourth tag has no limit here and must remain.
        const double justBefore = second - 0.5;
        WaitUntil([&] { return Scene().GetRunningTime() > justBefore; });
        EXPECT_TRUE(IsShown(tag));
        Wait(1);
        EXPECT_FALSE(IsShown(tag));
    }
    EXPECT_TRUE(IsShown("star_1/4"));
}

TEST_F(Hud, CountsTheWavesBegunOverTheWavesInTheList)
{
    Play(kNormalLevel);
    EXPECT_EQ(TextOf("Label_CurRound"), "0/2");
    for (const auto& [wave, shown] : {std::pair{1, "1/2"}, {2, "2/2"}}) {
        WaitForWave(wave);
        // The same count is read from the battle command, so the label and the command cannot
        // drift apart unnoticed.
        const Json battle = Do("battle");
        EXPECT_EQ(TextOf("Label_CurRound"), shown);
        EXPECT_EQ(fmt::format("{}/{}", battle["wave"].AsInt(), battle["waves"].AsInt()), shown);
    }
}

TEST_F(Hud, SkillCostsOneHoneyAndItsCutInHoldsTheMenuBack)
{
    Own(ESaveNumType::Honey, 1);
    Play(kNormalLevel);
    WaitForWave(1);
    Tap("Button_Skill");
    // Pressed during the cut-in, where Back must not open the menu. The battle is still paused
    // after two seconds and runs again after three.
    Press(Key::Back);
    Wait(2);
    EXPECT_FALSE(GsMgr_GetTipUI());
    EXPECT_TRUE(Scene().IsPause());
    Wait(1);
    EXPECT_FALSE(Scene().IsPause());
    EXPECT_EQ(Saved().GetData(ESaveNumType::Honey), 0);
    EXPECT_TRUE(WaitUntil([] { return !g_isUsingSkill; }));
    EXPECT_TRUE(IsShown("Button_HoneyAdd"));
}

TEST_F(Hud, WhirlwindAndTimeStopPlayTheirPreludesAndGiveTheBattleBack)
{
    for (const char* hero : {"Bear3", "Bear5"}) {
        // Given anew for each hero, since the cast before has used up the last one.
        Own(ESaveNumType::Honey, 1);
        Play(kNormalLevel, R"({"FirstWave": 60})");
        ASSERT_TRUE(Tower_ChangeAnimal(hero, 1));
        Tap("Button_Skill");
        Wait(3);
        EXPECT_TRUE(IsSkillPreludePlaying()) << hero;
        EXPECT_TRUE(WaitUntil([] { return !g_isUsingSkill; })) << hero;
        // Once the skill is over, one second of waiting must move the clock by one second; a
        // leftover pause or changed speed would show here.
        const double time = Scene().GetRunningTime();
        Wait(1);
        EXPECT_NEAR(Scene().GetRunningTime(), time + 1, 0.1) << hero;
    }
}

TEST_F(Hud, LeavingCostsStaminaOnlyAfterThePlayerHasActed)
{
    const auto stamina = Saved().GetTili();
    Play(kNormalLevel);
    Tap("Button_More");
    WaitForPopup();
    // Nothing has been built yet, so this restart is free. The tower built after it is what makes
    // leaving cost one.
    Tap("Button_Restart");
    EXPECT_TRUE(Scene().IsCountDown());
    EXPECT_EQ(Saved().GetTili(), stamina);

    WaitForPlay();
    Build(1, 8);
    Tap("Button_More");
    WaitForPopup();
    Tap("Button_Home");
    Tap("Button_Home");
    Wait(1);
    EXPECT_FALSE(GsMgr::GetGameScene());
    EXPECT_EQ(Saved().GetTili(), stamina - 1);
}

TEST_F(Hud, RestartWithoutStaminaLeavesAWayOut)
{
    // With no stamina left the restart cannot go ahead, and Button_Resume must still lead back
    // into a running battle.
    Saved().DelTili(Saved().GetTili());
    Play(kNormalLevel);
    Tap("Button_More");
    WaitForPopup();
    Tap("Button_Restart");
    Tap("Button_Resume");
    EXPECT_FALSE(Scene().IsPause());
}

TEST_F(Hud, RestartOnTheLastStaminaOffersMoreAndElseGoesHome)
{
    // Leaves exactly one. Building a tower makes the restart cost it, so the offer shows ×0, and
    // closing the offer leaves the battle.
    Saved().DelTili(Saved().GetTili() - 1);
    Play(kNormalLevel);
    Build(1, 8);
    Tap("Button_More");
    WaitForPopup();
    Tap("Button_Restart");
    EXPECT_TRUE(Shows("×0"));
    Wait(1.5);
    Tap("Button_close");
    EXPECT_FALSE(GsMgr::GetGameScene());
}

TEST_F(Hud, AWinCannotBeThrownAwayAndItsHandOffDiesWithItsBattle)
{
    // A single ant is the whole level, so the tower's first kill wins it.
    Play(kNormalLevel, R"({"Monsters": [[{"Type": "Ant"}]]})");
    Build(4, 3);
    ASSERT_TRUE(WaitUntil([] { return !g_GameStarted; }));
    EXPECT_EQ(Scene().GetResult(), EResult::Win);
    Press(Key::Back);
    EXPECT_FALSE(GsMgr_GetTipUI());

    // Restarts while the result is still due. The wait of 1.5 seconds goes past the one second
    // after which it would open, so its absence shows that it was dropped along with the old
    // battle.
    LoadingScene::Restart();
    Wait(1.5);
    EXPECT_FALSE(GsMgr_GetTipUI() || GsMgr_GetResultTipUI());
}

TEST_F(Hud, TheResultFollowsAWinAfterASecond)
{
    Do("level 1 1");
    ASSERT_TRUE(WaitUntil([] { return SceneChild(ESceneTag::StoryUi) != nullptr; }));
    // The story takes an unknown number of taps, and the battle starts only after the last of
    // them.
    while (IsShown("Panel_Touch"))
        Tap("Panel_Touch");
    WaitForPlay();
    Scene().SetResult(EResult::Win);
    // 0.9 seconds and then 0.2 more enclose the one second: no result yet at 0.9, but there at
    // 1.1.
    Wait(0.9);
    EXPECT_FALSE(GsMgr_GetResultTipUI() || IsShown("Button_More"));
    Wait(0.2);
    EXPECT_TRUE(GsMgr_GetResultTipUI());
}

TEST_F(Hud, HasNoCheatsWithoutDebug)
{
    Play(kNormalLevel);
    for (const Key key : {Key::F1, Key::F2, Key::F7, Key::F8, Key::F12})
        Press(key);
    EXPECT_EQ(Scene().GetResult(), EResult::None);
    EXPECT_FALSE(g_OpenAllLevels || Find("Cheat_Open") || Find("Cheat_Close"));
}

class Cheats : public FlowTest {
    void SetUp() override
    {
        // Has to be set before the base SetUp, which works with these options.
        options.settings.debug = true;
        FlowTest::SetUp();
    }
};

TEST_F(Cheats, TheButtonLiesBeneathTheResult)
{
    Play(kNormalLevel);
    Press(Key::F8);
    // The place is noted while the button is in reach. Tapping that point later, and not the name,
    // lets whatever lies on top take the touch.
    const Vec2 button = Screen::CenterOf(*Screen::Get("Cheat_Open"));
    Press(Key::F2);
    ASSERT_TRUE(WaitUntil([] { return GsMgr_GetResultTipUI() != nullptr; }));
    Wait(3);
    Tap(button);
    // The cheat panel has this button, so its absence shows that the tap did not get through to
    // Cheat_Open.
    EXPECT_FALSE(Find("Cheat_Confirm"));
}

TEST_F(Cheats, F7FellsTheHomeAndItsCountSaysSo)
{
    Play(kNormalLevel);
    Press(Key::F7);
    EXPECT_EQ(Scene().GetLife(), 0);
    EXPECT_EQ(TextOf("HomeLife"), "0");
}

TEST_F(Cheats, AddMoneyFeedKillAndWin)
{
    Play(kNormalLevel);
    Press(Key::F1);
    // These two keys switch on the flags that the code typed below must clear again.
    Press(Key::F6);
    EXPECT_TRUE(g_OpenAllLevels && g_CheatDamageOpen);
    Press(Key::F8);
    Tap("Cheat_Open");
    Tap("Cheat_Code");
    Type("AM 500");
    Tap("Cheat_Confirm");
    // The level's 3000 and the 500 from the code.
    EXPECT_EQ(TextOf("Money"), "3500");
    EXPECT_FALSE(g_OpenAllLevels || g_CheatDamageOpen) << "the modules were loaded again";

    Press(Key::F4);
    Tap(At(2, 3));
    Tap("Cheat_Meat");
    EXPECT_EQ(TowerAt(2, 3)->GetTotalFruitCount(), 1);

    Press(Key::F12);
    Tap("Cheat_F3");
    Tap("Cheat_KillObstacles");
    // Checked before the win, while the battle still goes on.
    EXPECT_TRUE(Scene().GetBuildings().empty());
    Tap("Cheat_F2");
    EXPECT_EQ(Scene().GetResult(), EResult::Win);
}

} // namespace
} // namespace hg
