/*
 * Steps actions, timers and random numbers through set spans of time and compares where they end.
 * The action tests share one node that the fixture puts into the scene. Wait passes seconds and
 * Tick passes single steps, while callbacks from Note leave their words in the shared events list,
 * which shows what ran and in which order.
 */
#include "EngineTest.h"

namespace hg {
namespace {

struct Actions : EngineTest {
    NodePtr node = scene->Add(Node::Create());
};

TEST_F(Actions, MovesAddUp)
{
    // All four moves run at once and add up: after 1 s x is 60 + 30 + 0 + 1 = 91 and y is 0 + 30 +
    // 5 + 2 = 37. The jump's height and the curve's control points leave nothing behind.
    node->Run(MoveBy(1, {60, 0})).Run(MoveBy(0.5, {30, 30}, Ease::BackOut)).Run(JumpBy(1, {0, 5}, 100));
    node->Run(BezierBy(0.25, {500, 0}, {0, 500}, {1, 2}));
    Wait(1);
    EXPECT_THAT(node->Position(), IsNear(91, 37));
    EXPECT_FALSE(node->HasActions());
}

TEST_F(Actions, RotationMakesEveryFullTurn)
{
    // Angles are not folded into one turn: half of 720 is 360, and half of the way back is 720 -
    // 540 = 180.
    node->Run(Sequence(RotateTo(1, 720), RotateBy(1, -1080)));
    for (const double degrees : {360, 720, 180, -360}) {
        Wait(0.5);
        EXPECT_NEAR(node->Rotation(), degrees, 1e-6);
    }
}

TEST_F(Actions, EndExactlyOnTheirTargetsWithEveryEasing)
{
    for (int shape = 0; shape <= int(Ease::InOut); ++shape) {
        node->SetPosition({3, 4}).SetScale(1).SetOpacity(255);
        const Easing easing{Ease(shape)};
        node->Run(Parallel(MoveTo(0.3, {70, 10}, easing), ScaleTo(0.2, 0.7, easing), FadeTo(0.1, 9, easing)));
        Wait(0.3);
        EXPECT_THAT(node->Position(), IsNear(70, 10)) << shape;
        EXPECT_EQ(node->Scale().x, 0.7) << shape;
        EXPECT_EQ(node->Opacity(), 9) << shape;
        EXPECT_NEAR(easing(0), 0, 1e-3) << shape;
        EXPECT_NEAR(easing(1), 1, 1e-3) << shape;
    }
}

TEST_F(Actions, RepeatWithoutDrift)
{
    int endless = 0;
    int counted = 0;
    int everyTick = 0;
    // 70 / 0.07 gives 1000 calls only if the time left over in a tick counts towards the next
    // interval.
    node->Run(Every(0.07, [&] { ++endless; })).Run(Repeat(3, After(0.01, [&] { ++counted; })));
    node->Run(Every(0, [&] { ++everyTick; }));
    Wait(70);
    EXPECT_EQ(endless, 1000);
    EXPECT_EQ(counted, 3);
    EXPECT_EQ(everyTick, 70 * kTicksPerSecond);
}

TEST_F(Actions, StopByTagAndFromInsideThemselves)
{
    node->Run(After(0.1, Note("tagged")), 7).Run(After(0.1, Note("kept")), 8);
    node->StopAction(7);
    const auto restart = [&] {
        // This stops the very sequence that is calling it, so its next step must not run, but the
        // action added afterwards must.
        node->StopActions();
        node->Run(Call(Note("restarted")));
    };
    node->Run(Sequence(After(0.2, restart), Call(Note("after the stop"))));
    Wait(1);
    EXPECT_THAT(events, ElementsAre("kept", "restarted"));
}

TEST_F(Actions, StillTakeTheInstantStepsThatFollowARemoval)
{
    node->Run(Sequence(RemoveSelf(), Call(Note("at once")), Delay(0.1), Call(Note("later"))));
    Wait(1);
    EXPECT_THAT(events, ElementsAre("at once"));
}

TEST_F(Actions, WaitWhilePausedOrOutsideTheSceneButNotForTheScheduler)
{
    const auto child = node->Add(Node::Create());
    const auto outside = Node::Create();
    for (const NodePtr& mover : {node, child, outside})
        mover->Run(MoveBy(1, {60, 0}));
    // The pause holds this node but not its child: at 60 a second, node moves for 0.25 s to 15 and
    // child for 0.75 s to 45.
    node->SetActionsPaused(true);
    g_Scheduler.SchedulerSetPause(true);
    Wait(0.5);
    node->SetActionsPaused(false);
    scene->Add(outside);
    Wait(0.25);
    EXPECT_THAT(node->Position(), IsNear(15, 0));
    EXPECT_THAT(child->Position(), IsNear(45, 0));
    EXPECT_THAT(outside->Position(), IsNear(15, 0));
}

struct Timers : EngineTest {};

TEST_F(Timers, StopWithThePauseOnlyWhenTheirFlagIsOn)
{
    g_Scheduler.After(1, Pausable::Yes, Note("pausable"));
    g_Scheduler.Every(1, Pausable::No, Note("steady"));
    Wait(0.5);
    g_Scheduler.SchedulerSetPause(true);
    Wait(2);
    g_Scheduler.SchedulerSetPause(false);
    // The pausable timer has half a second left, which is 30 ticks, so 29 fall one short. The
    // steady one is due on that same tick.
    Tick(29);
    EXPECT_THAT(events, ElementsAre("steady", "steady"));
    Tick();
    EXPECT_THAT(events, ElementsAre("steady", "steady", "pausable", "steady"));
}

TEST_F(Timers, CancelThemselvesAndOthersAndStartMoreFromInside)
{
    Timer own;
    Timer other;
    // The word is too long to sit inside the string object, so a closure destroyed by its own
    // Cancel would likely spoil it.
    own = g_Scheduler.Every(0.1, Pausable::No, [&, word = std::string(100, 'w')] {
        own.Cancel();
        other.Cancel();
        for (int i = 0; i < 100; ++i)
            g_Scheduler.After(0, Pausable::No, [] {});
        events.push_back(word);
    });
    other = g_Scheduler.Every(0.1, Pausable::No, Note("other"));
    Wait(1);
    EXPECT_THAT(events, ElementsAre(std::string(100, 'w')));
    EXPECT_EQ(g_Scheduler.RunningCount(), 0);
}

// Replays and balance tests rest on these staying the same on every machine.
TEST(RandomNumbers, AreSplitMix64AndCoverTheirRange)
{
    RandomStream stream(0);
    EXPECT_EQ(stream.Next(), 0xe220a8397b1dcdaf);
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i)
        ++counts[stream.Int(-1, 1)];
    EXPECT_THAT(counts, ElementsAre(testing::Key(-1), testing::Key(0), testing::Key(1)));

    // A pinned seed wins over a later Seed.
    Random::Pin(5);
    Random::Seed(6);
    EXPECT_EQ(Random::Stream().Next(), RandomStream(5).Next());
}

} // namespace
} // namespace hg
