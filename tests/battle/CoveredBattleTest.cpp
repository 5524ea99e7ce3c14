// A save notice holds the battle, and the level's opening, until it is answered, and takes its tap at once; what the
// player chose stays as it was.
#include "Record.h"
#include "battle/ActorTools.h"
#include "battle/FlowTest.h"
#include "battle/GameScene.h"
#include "battle/SkillCutIn.h"
#include "core/Core.h"
#include "guidance/Tutorial.h"
#include "guidance/TutorialConfig.h"
#include "platform/DiskFiles.h"
#include "support/GameTest.h"
#include "support/Shell.h"

#include <fmt/core.h>

namespace hg {
namespace {

class CoveredBattle : public GameTest {
protected:
    // The shell's pattern is expanded to the full path, and printf adds no line break. The data
    // folder must hold a single entry, since the paths of several would run together into one.
    std::string SaveFolder() { return Shell(fmt::format("printf %s '{}'/*", DataDir())).output; }

    // The notice stands over the level's opening; the story steps aside and the battle waits, lessons and all.
    void ExpectHeldFor(double seconds)
    {
        // The notice may come up while the level still loads, so both the scene and the dialog are
        // awaited before the battle is asked for anything.
        ASSERT_TRUE(WaitUntil([] { return GsMgr::GetGameScene() && IsShown("DialogBox"); }, 10));
        const int life = Battle().GetLife();
        Wait(seconds);
        EXPECT_FALSE(IsShown("Panel_Touch")) << "the story would take the taps meant for the notice";
        EXPECT_TRUE(Battle().IsPause());
        // Round 0 and an unchanged life show that no wave started and no monster got through
        // during the wait.
        EXPECT_EQ(Battle().GetMonsterCreater().GetCurRound(), 0);
        EXPECT_EQ(Battle().GetLife(), life);
        EXPECT_FALSE(g_CurTutorial);
    }

    // Once the notice is answered, the story goes on from its first page, and the battle then runs.
    void ExpectPlayAfter(std::string_view notice)
    {
        CloseDialog(notice);
        Wait(0.1);
        EXPECT_TRUE(IsShown("Panel_Touch"));
        // Either a page of the story or a lesson may be next, so each round serves both. The limit
        // of 40 turns an opening that gets stuck into a failed check instead of an endless loop.
        for (int touches = 0; touches < 40 && !(g_GameStarted && !Battle().IsPause()); ++touches) {
            if (IsShown("Panel_Touch"))
                Tap("Panel_Touch");
            Do("follow");
            Wait(0.5);
        }
        EXPECT_TRUE(g_GameStarted && !Battle().IsPause());
    }
};

TEST_F(CoveredBattle, ANoticeAsALevelOpensHoldsTheStoryAndTheBattle)
{
    Start();
    // With every lesson marked as finished, none can lead the player or hold the battle in this
    // test.
    for (const TutorialEntry& lesson : Tutorials())
        Record::GetInstance().TutorialOnFinish(std::string(lesson.name), true);
    Wait(3);
    Tap("Button_Login");
    Wait(2);
    const std::string folder = SaveFolder();
    // A plain file takes the place and the name of the save's folder, so the next save fails and
    // brings up the notice. The path has to be read before this, while the folder is still there.
    Shell(fmt::format("rm -r '{0}' && echo in the way > '{0}'", folder));
    Do("level 1 1");
    ExpectHeldFor(60);
    ExpectPlayAfter("进度没有保存");
}

// The lessons lead a new player into level 1, and the first save that works is told of on the way.
TEST_F(CoveredBattle, ANoticeOnTheWayIntoTheFirstLevelHoldsItsLessons)
{
    const std::string file = DataDir() + "/honeyguard";
    ASSERT_TRUE(DiskFiles().Write(file, "in the way"));
    // The data folder is set to a path where a file already lies, so saving fails from the start.
    // This has to happen before Start().
    options.settings.dataDir = file;
    Start();
    CloseDialog("进度没有保存");
    Wait(3);
    Tap("Button_Login");
    ASSERT_TRUE(WaitUntil([] { return g_CurTutorial != nullptr; }, 5));
    while (g_CurTutorial && !IsShown("Button_Start"))
        Do("follow");
    // The obstacle goes just before the lesson's last step into the level. The next save then
    // works, and the notice about it arrives while the level opens.
    DiskFiles().Remove(file);
    Do("follow");
    ExpectHeldFor(60);
    ExpectPlayAfter("进度保存好了");
}

// A save notice over the small level, brought up by a file where the save's folder should be.
class NoticeOverBattle : public FlowTest {
protected:
    std::string m_Folder;

    void PutAFileInTheWay()
    {
        m_Folder = Shell(fmt::format("printf %s '{}'/*", DataDir())).output;
        Shell(fmt::format("rm -r '{0}' && echo in the way > '{0}'", m_Folder));
        // The gain in food changes the save and so prompts the write that must fail. The folder's
        // path is kept for tests that later clear the way again.
        Saved().AddData(ESaveNumType::Food, 100, EDataGetType::Free);
        ASSERT_TRUE(WaitUntil([] { return IsShown("DialogBox"); }, 5));
    }

    void ExpectStandsStill(std::string_view after)
    {
        const double time = Scene().GetRunningTime();
        Wait(1);
        EXPECT_TRUE(Scene().IsPause() && IsShown("Stop_1")) << after;
        // The clock must not move at all, so the times are compared for equality. The shown
        // "Stop_1" tells the player's own pause from one that a notice holds.
        EXPECT_EQ(Scene().GetRunningTime(), time) << after;
    }

    void ExpectRuns(std::string_view after)
    {
        const double time = Scene().GetRunningTime();
        Wait(1);
        EXPECT_FALSE(Scene().IsPause()) << after;
        EXPECT_GT(Scene().GetRunningTime(), time) << after;
    }
};

TEST_F(NoticeOverBattle, LeavesThePlayersOwnPauseForThePlayerToEnd)
{
    Play(kNormalLevel);
    Tap("Button_Pause");
    PutAFileInTheWay();
    CloseDialog("进度没有保存");
    ExpectStandsStill("the first notice");
    // Once the file is gone the next save succeeds, and a second notice says so. Closing either
    // notice must not end the pause that the player began.
    DiskFiles().Remove(m_Folder);
    ASSERT_TRUE(WaitUntil([] { return IsShown("DialogBox"); }, 5));
    CloseDialog("进度保存好了");
    ExpectStandsStill("the second notice");
    Tap("Button_Pause");
    ExpectRuns("the player's tap");
}

TEST_F(NoticeOverBattle, TheBackKeyOpensNoMenuBeneathIt)
{
    Play(kNormalLevel);
    PutAFileInTheWay();
    // The key must do nothing while the notice is open. It is pressed again after the notice is
    // closed, to show that it was held back and not broken.
    Press(Key::Back);
    Wait(0.5);
    EXPECT_FALSE(GsMgr_GetTipUI()) << "the menu opened beneath the notice";
    CloseDialog("进度没有保存");
    ExpectRuns("the notice");
    Press(Key::Back);
    WaitForPopup();
    Tap("Button_Resume");
    ExpectRuns("the menu");
}

TEST_F(NoticeOverBattle, TheStartSignalStandsStillBeneathItAndThenPlaysOn)
{
    Enter(kNormalLevel);
    ASSERT_TRUE(WaitUntil([] { return IsShown("GO"); }, 10));
    PutAFileInTheWay();
    // Five seconds would be enough for the signal to run out if it went on while hidden. It has to
    // be back as soon as the notice closes, and still be showing a second later.
    Wait(5);
    EXPECT_FALSE(IsShown("GO"));
    EXPECT_TRUE(Scene().IsCountDown() && Scene().IsPause()) << "the signal ended unseen";
    CloseDialog("进度没有保存");
    EXPECT_TRUE(IsShown("GO"));
    Wait(1);
    EXPECT_TRUE(IsShown("GO") && !g_GameStarted) << "the signal skipped what it had left to show";
    WaitForPlay();
}

TEST_F(NoticeOverBattle, TakesItsTapDuringTheSkillsCutInWhichStillHoldsTheBattle)
{
    Own(ESaveNumType::Honey, 1);
    Play(kNormalLevel, R"({"FirstWave": 60})");
    Tap("Button_Skill");
    // The cut-in is already running when the save fails. It is hidden so that the notice can be
    // seen and tapped, but it is not ended.
    Wait(0.6);
    PutAFileInTheWay();
    Wait(0.1);
    EXPECT_FALSE(IsShown("SkillCutIn")) << "the cut-in hides the notice";
    CloseDialog("进度没有保存");
    EXPECT_TRUE(IsShown("SkillCutIn"));
    // Closing the notice releases only the notice's hold. The cut-in keeps its own until it ends,
    // and by then the honey has been spent.
    const double time = Scene().GetRunningTime();
    Wait(1);
    EXPECT_TRUE(IsSkillCutInPlaying());
    EXPECT_EQ(Scene().GetRunningTime(), time) << "the battle ran beneath the cut-in";
    ASSERT_TRUE(WaitUntil([] { return !IsSkillCutInPlaying(); }, 1));
    EXPECT_EQ(Saved().GetData(ESaveNumType::Honey), 0);
    ExpectRuns("the cut-in");
}

} // namespace
} // namespace hg
