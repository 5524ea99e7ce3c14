// A save notice that comes up as a level opens holds the opening and the battle until it is answered.
#include "Record.h"
#include "battle/ActorTools.h"
#include "battle/GameScene.h"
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
    std::string SaveFolder() { return Shell(fmt::format("printf %s '{}'/*", DataDir())).output; }

    // The notice stands over the level's opening; the story steps aside and the battle waits, lessons and all.
    void ExpectHeldFor(double seconds)
    {
        ASSERT_TRUE(WaitUntil([] { return GsMgr::GetGameScene() && IsShown("DialogBox"); }, 10));
        const int life = Battle().GetLife();
        Wait(seconds);
        EXPECT_FALSE(IsShown("Panel_Touch")) << "the story would take the taps meant for the notice";
        EXPECT_TRUE(Battle().IsPause());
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
    for (const TutorialEntry& lesson : Tutorials())
        Record::GetInstance().TutorialOnFinish(std::string(lesson.name), true);
    Wait(3);
    Tap("Button_Login");
    Wait(2);
    const std::string folder = SaveFolder();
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
    options.settings.dataDir = file;
    Start();
    CloseDialog("进度没有保存");
    Wait(3);
    Tap("Button_Login");
    ASSERT_TRUE(WaitUntil([] { return g_CurTutorial != nullptr; }, 5));
    while (g_CurTutorial && !IsShown("Button_Start"))
        Do("follow");
    DiskFiles().Remove(file);
    Do("follow");
    ExpectHeldFor(60);
    ExpectPlayAfter("进度保存好了");
}

} // namespace
} // namespace hg
