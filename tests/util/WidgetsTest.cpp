/*
 * Shows one widget or a few in a blank scene, drives them with taps, keys and passing time, and
 * then reads back their texts, places and visibility. SetUp opens the scene and Show puts a node
 * at (320, 480), which is where the expected places and the taps by coordinates come from.
 */
#include "util/Widgets.h"

#include "Globals.h"
#include "Ui/widgets/GridLayOut.h"
#include "engine/Director.h"
#include "support/GameTest.h"
#include "util/Keyboard.h"
#include "util/Recipes.h"

namespace hg {
namespace {

class Widgets : public GameTest {
    void SetUp() override { StartBlank(); }

protected:
    template <class T>
    static Ptr<T> Show(Ptr<T> node)
    {
        return RunningScene()->AddAt(node, {320, 480});
    }
};

TEST_F(Widgets, CaptionsFollowThePurchaseWordingAndUnknownKeysShowNothing)
{
    g_GouMaiInfo = "获取";
    for (const char* key : {"QueDing", "LingQuJiangLi", "NoSuchKey"}) {
        const auto button = Show(Button::Create(KitPath("btn1_g1.png")));
        button->SetTitle(key);
        Util_FixButtonFont(button);
    }
    Show(Util_GetNumLab(99));
    Show(Util_GetNumLab(100));
    // Five nodes give four texts, as the unknown key adds none. The second caption begins with the
    // word set in g_GouMaiInfo, and numbers above 99 become "99+".
    EXPECT_EQ(Texts(), (std::vector<std::string>{"确定", "获取奖励", "99", "99+"}));
}

TEST_F(Widgets, AGridFillsRowByRowWhenItEnters)
{
    const auto grid = GridLayOut::CreateGridLayOut({3, 2}, {100, 50});
    for (int i = 0; i < 7; ++i)
        grid->AppendChild(Node::Create());
    Show(grid);
    Tick();
    // Tags follow the order of adding, and places are the centres of cells with y going up. Two
    // rows of 50 put the first row at 75 and the second at 25; the seventh child starts a third
    // row below the grid, at -25.
    for (const auto& [tag, place] : {std::pair{0, Vec2{50, 75}}, {2, {250, 75}}, {3, {50, 25}}, {6, {50, -25}}})
        EXPECT_EQ(grid->Child(tag)->Position(), place) << tag;
}

TEST_F(Widgets, ACountDownStandsStillInAPauseAndLeavesNoTimer)
{
    // Other timers may be running already, so the count is compared with this one and not with
    // zero.
    const auto timers = g_Scheduler.RunningCount();
    const auto countDown = Show(Util_CreateCountDownNode(3, 1));
    Wait(1.1);
    g_Scheduler.SchedulerSetPause(true);
    Wait(5);
    EXPECT_EQ(Texts(), std::vector<std::string>{"2"});
    g_Scheduler.SchedulerSetPause(false);
    // With the 1.1 seconds before the pause this makes 3.1, just past the count of 3. The 5
    // seconds in between must not count.
    Wait(2);
    EXPECT_TRUE(countDown->IsRemoved());
    EXPECT_EQ(g_Scheduler.RunningCount(), timers);
}

TEST_F(Widgets, ATextFieldLiftsItsFormAndBreaksItsLines)
{
    const auto form = Show(Node::Create());
    const auto field = form->Add(TextField::Create({300, 100}, {.wrap = 300}));
    textFieldMouse(field, 4, form, 200);
    Tap(field);
    for (const char* key : {"a", "b", "c", "d", "e", "f", "g"})
        Type(key);
    // With 4 passed in, a line holds three letters.
    EXPECT_EQ(field->Text(), "abc\ndef\ng");
    EXPECT_EQ(form->Position().y, 680);
    // A tap elsewhere ends the typing and takes back the lift of 200.
    Tap(Vec2{5, 5});
    EXPECT_EQ(form->Position().y, 480);
}

TEST_F(Widgets, AButtonThatPopsInTakesNoTapsBeforeItsTime)
{
    int taps = 0;
    const auto button = Show(MakeButton({.text = "确定", .onTap = [&] { ++taps; }}));
    ScaleAnim(button, button, 0.5, 0.8);
    // Comes before any time has passed, so it must not count; only the tap after the wait does.
    Tap(Vec2{320, 480});
    Wait(1.2);
    Tap(button);
    EXPECT_EQ(taps, 1);
    EXPECT_NEAR(button->Scale().x, 0.8, 1e-9);
}

TEST_F(Widgets, AFlippedCardCanBeFlippedBack)
{
    const auto front = Show(KitSprite("ui_bg4.png"));
    const auto back = Show(KitSprite("ui_bg4.png"));
    Util_Flip(front, back);
    Wait(0.7);
    EXPECT_FALSE(front->IsVisible());
    Util_Flip(back, front);
    Wait(0.7);
    EXPECT_TRUE(front->IsVisible() && !back->IsVisible());
    // A visible card could still be left narrowed by the turn, so its width is checked as well.
    EXPECT_NEAR(front->Box().width, front->GetSize().width, 1e-6);
}

TEST_F(Widgets, ABorderStarKeepsItsDistanceAllRoundItsRectangle)
{
    constexpr double kRadius = 15;
    for (const auto& [corner, clockwise] : {std::pair{1, true}, {5, true}, {1, false}, {3, false}, {8, false}}) {
        const auto card = Show(Node::Create());
        CircleBorderParticle(card, kRadius, 100, 140, 300, corner, clockwise);
        const auto star = card->Children().at(0)->Children().back();
        for (int tick = 0; tick < 4 * kTicksPerSecond; ++tick) {
            Tick();
            const Vec2 place = star->ScreenBox().Center() - card->Position();
            // How far the star lies beyond the card's half sides of 50 and 70, with zero for an
            // axis on which it is within them. Beside an edge, (65, 0) gives (15, 0); round a
            // corner, (59, 82) gives (9, 12), which is also 15 long.
            const Vec2 outside{std::max(std::abs(place.x) - 50, 0.0), std::max(std::abs(place.y) - 70, 0.0)};
            // An assertion that ends the test, as one wrong path would otherwise fail at nearly
            // every tick.
            ASSERT_NEAR(outside.Length(), kRadius, 0.01) << "corner " << corner << ", tick " << tick;
        }
    }
}

} // namespace
} // namespace hg
