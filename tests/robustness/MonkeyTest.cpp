/*
 * Runs the random player from the shell and tests its search for a way out of a screen from
 * within. The shell tests look at exit status and output alone: the screens reached, and equal
 * traces for equal seeds. The others put the game into a state and hand FindWayOut a callback that
 * carries out each line of a move with Do. Where no way exists, the search throws a PlaytestError.
 */
#include "GameSceneMgr.h"
#include "battle/FlowTest.h"
#include "engine/Widget.h"
#include "playtest/monkey/WayOut.h"
#include "support/Shell.h"

namespace hg {
namespace {

TEST(Monkey, FindsNoFaultInAShortRunThatGetsDeep)
{
    const ShellResult run = Shell("./playtest monkey --seed 1 --steps 16000");
    EXPECT_EQ(run.status, 0) << run.output;
    for (const char* screen : {"level map", "LevelTip", "shopUI", "battle", "resultUI"})
        EXPECT_NE(run.output.find(screen), std::string::npos) << screen;
}

TEST(Monkey, PlaysAlikeForTheSameSeed)
{
    const auto trace = [](int seed) {
        // Lines that begin with "#  " are left out of the comparison. The trace may come on
        // stderr, hence the redirection; the status would be that of grep, so just the output is
        // used.
        return Shell("./playtest monkey --trace --steps 400 --seed " + std::to_string(seed) + " 2>&1 | grep -v '^#  '")
            .output;
    };
    const std::string first = trace(2);
    EXPECT_TRUE(first == trace(2));
    EXPECT_FALSE(first == trace(3));
}

class WayOut : public FlowTest {
protected:
    void Search()
    {
        Monkey::FindWayOut([this](const Monkey::Move& move) {
            for (const std::string& line : move)
                Do(line);
        });
    }
};

TEST_F(WayOut, IsFoundFromAMenuButNotFromAPopupWithoutButtons)
{
    Play(kNormalLevel);
    Press(Key::Back);
    EXPECT_NO_THROW(Search());

    Play(kNormalLevel);
    // Paused and covered by a pop-up with nothing to press, the game offers no move that helps.
    GameScene_SetPause(true);
    GsMgr_CreateTipUI(Node::Create());
    EXPECT_THROW(Search(), PlaytestError);
}

TEST_F(WayOut, IsNotFoundFromAPausedBattleWhoseButtonIsDead)
{
    Play(kNormalLevel);
    Tap("Button_Pause");
    // The button is switched off after the pause, since the tap before it still needs it.
    As<Widget>(Find("Button_Pause"))->SetTouchable(false);
    EXPECT_THROW(Search(), PlaytestError);
}

} // namespace
} // namespace hg
