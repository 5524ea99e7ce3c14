// A battle that is left or restarted, in whatever state, leaves nothing behind for the next.
#include "DialogBox.h"
#include "FlowTest.h"
#include "Ui/front/ChooseLevelUI.h"
#include "battle/Actors.h"
#include "battle/LoadingScene.h"
#include "battle/TimeBack.h"
#include "engine/Director.h"

namespace hg {
namespace {

class Leaving : public FlowTest {
protected:
    // Looks at globals, which outlive the scene that set them: a touch or moved tower, the skill
    // and pause flags, the scheduler, the snapshot and the boss's effect tags.
    void ExpectNothingLeft()
    {
        EXPECT_FALSE(g_MovingTower || g_TouckTickScheduler.IsRunning() || g_PlaySoundTabel.touchSound);
        EXPECT_FALSE(g_GameStarted || g_isUsingSkill || g_isDoSkill || IsPauseHeld());
        EXPECT_FALSE(g_Scheduler.IsPaused() || TimeBack::GetInstance().HasSnapshot());
        EXPECT_TRUE(g_bossNetTag.empty() && g_BossAimTipEffectTag.empty() && g_bossWudiEffectTag.empty());
    }

    void ExpectAFreshBattle(std::size_t timers)
    {
        ExpectNothingLeft();
        // A higher count means that a timer of the battle left behind still runs, a lower one that
        // the new battle lacks one of its own.
        EXPECT_EQ(g_Scheduler.RunningCount(), timers);
        WaitForPlay();
        Wait(1.5);
        // The clock has to start from zero; time carried over from the earlier battle would push
        // it past the tolerance.
        EXPECT_NEAR(Scene().GetRunningTime(), 1.5, 0.1);
        for (const auto tag : {ESceneTag::SelTip, ESceneTag::Mask, ESceneTag::SedMask, ESceneTag::TipUI,
                               ESceneTag::ResultTipUI, ESceneTag::Dialog})
            EXPECT_FALSE(SceneChild(tag)) << static_cast<int>(tag);
    }

    // Brings a battle into the state twice: to restart it, and to come back through the main menu.
    void LeaveFrom(const std::function<void()>& state)
    {
        for (const bool restart : {true, false}) {
            Enter(kNormalLevel);
            Tick();
            // Counted on an untouched battle after a single tick, the same point at which the next
            // battle is measured below.
            const auto timers = g_Scheduler.RunningCount();
            // Set anew on each pass, because a state that uses a skill spends it.
            Own(ESaveNumType::Honey, 1);
            state();
            if (restart) {
                LoadingScene::Restart();
            } else {
                GsMgr_RunScene(ChooseLevelUI::Create());
                Tick();
                // Checked between the two battles, before entering the next one could reset
                // anything and hide a leftover.
                ExpectNothingLeft();
                Enter(kNormalLevel);
            }
            Tick();
            ExpectAFreshBattle(timers);
        }
    }

    void UseSkillOf(const char* hero, double seconds)
    {
        Play(kNormalLevel);
        ASSERT_TRUE(Tower_ChangeAnimal(hero, 1));
        Tap("Button_Skill");
        Wait(seconds);
        // The skill has to be still in progress here, or leaving would test an ordinary battle.
        ASSERT_TRUE(g_isUsingSkill);
    }
};

TEST_F(Leaving, PausedAndSpedUpWithAFingerOnTheHero)
{
    LeaveFrom([this] {
        Play(kNormalLevel);
        Tap("Button_Up");
        Tap(At(0, 4));
        Tap(At(7, 0));
        Tap("Button_Pause");
        // The finger is never lifted, so the battle is left in the middle of a touch.
        Director::Get().GetInput().TouchDown(At(2, 3));
    });
}

TEST_F(Leaving, InEachStageOfASkill)
{
    LeaveFrom([this] { UseSkillOf("Bear2", 1); });
    LeaveFrom([this] { UseSkillOf("Bear3", 3); });
    LeaveFrom([this] { UseSkillOf("Bear5", 5); });
}

TEST_F(Leaving, DuringTheBossEntranceAndItsSkill)
{
    LeaveFrom([this] {
        // Enter rather than Play, so that the battle is left while the boss is still coming in.
        Enter(kBossLevel);
        ASSERT_TRUE(WaitUntil(Boss_IsEntering));
    });
    LeaveFrom([this] {
        Play(kBossLevel);
        ASSERT_TRUE(WaitUntil([] { return !g_bossWudiEffectTag.empty(); }));
    });
}

TEST_F(Leaving, UnderTheReliveOfferAndADialog)
{
    LeaveFrom([this] {
        Play(kNormalLevel);
        Scene().SetLife(0, 5);
        // The offer must have finished its entrance before the dialog goes on top, so that both
        // are open on leaving.
        WaitForPopup();
        DialogBox_Push({.centerCmd = DialogCmd{}});
    });
}

} // namespace
} // namespace hg
