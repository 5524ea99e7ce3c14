/*
 * Declines the replay offer in a battle, then buys it for 500 diamonds, and checks that the wave
 * starts over without its tower but stays paused until the reward is dismissed.
 */
#include "battle/FlowTest.h"
#include "battle/Quest.h"

namespace hg {
namespace {

using ReplayRightOffer = FlowTest;

TEST_F(ReplayRightOffer, ComesBackWhenDeclinedAndReplaysAtOnceWhenBought)
{
    Own(ESaveNumType::RestartNumber, 0);
    Own(ESaveNumType::Diamond, 500);
    Play(kNormalLevel);
    WaitForWave(1);
    Build(1, 2);
    OpenReplayUI();
    // Two rounds: ask and close, then ask and buy. The second ask works only if declining led back
    // to the replay window.
    for (const char* button : {"Button_Replay", "Button_close", "Button_Replay", "Button_2"}) {
        WaitForPopup();
        Tap(button);
    }
    EXPECT_EQ(Saved().GetData(ESaveNumType::Diamond), 0);
    EXPECT_TRUE(Shows("重玩第1波"));
    EXPECT_FALSE(TowerAt(1, 2));
    EXPECT_FALSE(GsMgr_GetTipUI());

    Wait(1.1);
    EXPECT_TRUE(Scene().IsPause()) << "until the reward is dismissed";
    Tap(Vec2{320, 20});
    WaitForPlay();
}

} // namespace
} // namespace hg
