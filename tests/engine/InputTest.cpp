/*
 * Sends touches, wheel turns, keys and typed text through Input and checks which node answers.
 * Most tests give their nodes callbacks that add a word to `events`, so the list shows both who
 * was reached and in what order; an empty list means that the input was swallowed. The scrolling
 * tests also follow the offset of a view over time, as a drag can scroll, tap or coast.
 */
#include "EngineTest.h"

namespace hg {
namespace {

using Touches = EngineTest;

TEST_F(Touches, GoToListenersInReverseDrawOrderUntilOneTakesThem)
{
    const auto listen = [&](const NodePtr& node, std::string name, Claim claim) {
        // The comma operator notes the name and then returns the claim.
        node->Listen({.began = [=, this](const Touch&) { return events.push_back(name), claim; },
                      .ended = [=, this](const Touch&) { events.push_back(name + " ended"); }});
        return node;
    };
    listen(scene->Add(Node::Create(), 2), "top", Claim::Pass);
    const auto parent = listen(scene->Add(Node::Create(), 1), "parent", Claim::Watch);
    listen(parent->Add(Node::Create(), -1), "behind", Claim::Take);
    listen(parent->Add(Node::Create()), "child", Claim::Pass);
    listen(scene->Add(Node::Create(), 3), "hidden", Claim::Take)->SetVisible(false);
    listen(scene, "scene", Claim::Take);
    Tap({1, 1});
    // The scene draws behind, parent, child and top in that order, and the touch goes backwards
    // through them. "behind" takes it, so the scene hears nothing. Those that passed get no end,
    // while the watching parent does. None of these nodes has a size, yet they hear the touch.
    EXPECT_THAT(events, ElementsAre("top", "child", "parent", "behind", "parent ended", "behind ended"));
}

TEST_F(Touches, ThatAWidgetClaimedReachNothingBelowEvenAfterItIsGone)
{
    const auto heard = [&](const Touch&) { events.emplace_back("map"); };
    scene->Listen({.moved = heard, .ended = heard});
    AddButton(scene, "below", {0, 0, 200, 200});
    const auto button = AddButton(scene, "button", {0, 0, 100, 100});

    // The finger leaves the button and is lifted over "below". The touch still belongs to the
    // button, so neither "below" nor the map hears of it, and the button does not count it as a
    // tap.
    Drag({50, 50}, {150, 150}, 3);
    input.TouchDown({50, 50});
    input.CancelTouch();
    input.TouchDown({50, 50});
    // The button disappears while held. Its touch must not pass to "below" or to the map when the
    // finger lifts.
    button->Remove();
    Tick();
    input.TouchUp({50, 50});
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Touches, DoNotTapAButtonThatAPopUpCoveredWhileItWasHeld)
{
    AddButton(scene, "button", {0, 0, 100, 100});
    // A listener that merely watches does not cover what lies below it, so this first tap goes
    // through.
    scene->Add(Node::Create(), 1)->Listen({.began = [](const Touch&) { return Claim::Watch; }});
    Tap({50, 50});

    input.TouchDown({50, 50});
    // This one arrives between press and release, and the button under it must then give up its
    // tap.
    scene->Add(Node::Create(), 2)->Listen({});
    input.TouchUp({50, 50});
    EXPECT_THAT(events, ElementsAre("button"));
}

TEST_F(Touches, PassWhatAStencilCutsAway)
{
    AddButton(scene, "below", {0, 0, 200, 200});
    for (const bool inverted : {false, true}) {
        // The stencil shows 20 to 70 on both axes, while "shown" reaches from 20 to 170. A tap at
        // 60 is thus inside the opening and one at 100 is cut away; inverting the stencil swaps
        // the two results.
        const auto window = scene->AddAt(StencilNode::Create(Panel::Create(kWhite, {50, 50}), inverted), {20, 20});
        AddButton(window, "shown", {0, 0, 150, 150});
        Tap({60, 60});
        Tap({100, 100});
        window->Remove();
    }
    EXPECT_THAT(events, ElementsAre("shown", "below", "below", "shown"));
}

TEST_F(Touches, TellEnabledTouchableAndGreyApart)
{
    AddButton(scene, "below", {0, 0, 100, 100});
    const auto holder = scene->Add(Panel::Create(Size{}));
    const auto button = AddButton(holder, "button", {0, 0, 100, 100});

    button->SetGrey(true);
    Tap({5, 5});
    button->SetTouchable(false);
    Tap({5, 5});
    button->SetTouchable(true);
    holder->SetEnabled(false);
    Tap({5, 5});
    holder->SetEnabled(true).SetTouchable(false);
    Tap({5, 5});
    // A grey button still taps. An untouchable one lets the touch through to "below". Disabling
    // the holder disables its children as well, but making the holder untouchable affects only the
    // holder itself.
    EXPECT_THAT(events, ElementsAre("button", "below", "below", "button"));
}

struct Scrolling : EngineTest {
    Scrolling()
    {
        // The window covers 400 to 600 on the screen and starts at the top of its content, at
        // offset 1000 - 200 = 800. "first" then lies at 500 to 600, and "third" at 300 to 400,
        // below the window.
        view->SetInnerSize({200, 1000});
        AddButton(view->Content(), "first", {0, 900, 200, 100});
        AddButton(view->Content(), "third", {0, 700, 200, 100});
    }
    Ptr<ScrollView> view = scene->AddAt(ScrollView::Create({200, 200}), {0, 400});
};

TEST_F(Scrolling, CancelsTheTapUnderTheFingerAndHidesWhatIsClipped)
{
    // "third" lies under this point but outside the window, so it must not answer.
    Tap({100, 350});
    Drag({100, 510}, {100, 590}, 60);
    EXPECT_THAT(events, IsEmpty());
    // The finger moves up by 80, and the offset falls from 800 to 720. That lifts "third" to 380
    // to 480 on the screen, where the next touch finds it.
    EXPECT_NEAR(view->Offset(), 720, 1e-6);

    Drag({100, 410}, {102, 413}, 2);
    EXPECT_THAT(events, ElementsAre("third")) << "a trembling finger still taps";
}

TEST_F(Scrolling, SparesTheTapOfADragWithinItsSlop)
{
    // The slop decides only whether the press remains a tap: 30 is within it and 60 is not, but
    // the content moves by the full way in both cases.
    view->SetTapSlop(50);
    for (const double way : {30, 60}) {
        view->ScrollTo(view->MaxOffset());
        Drag({100, 510}, {100, 510 + way}, 10);
        EXPECT_NEAR(view->Offset(), view->MaxOffset() - way, 1e-6) << "the content follows the finger all the way";
    }
    EXPECT_THAT(events, ElementsAre("first")) << "only the shorter drag taps";
}

TEST_F(Scrolling, CoastsAfterAFlickAndBouncesBackFromItsEnd)
{
    // A fast drag, 100 points in 6 ticks, leaves the content with speed when it is let go.
    Drag({100, 410}, {100, 510}, 6);
    const double released = view->Offset();
    Wait(3);
    EXPECT_LT(view->Offset(), released - 100);

    view->SetBounce(true);
    view->ScrollTo(view->MaxOffset());
    // The view already stands at its end, so with bouncing on this drag pulls it beyond, and
    // waiting brings it back.
    Drag({100, 590}, {100, 410}, 10);
    EXPECT_GT(view->Offset(), view->MaxOffset());
    Wait(2);
    EXPECT_NEAR(view->Offset(), view->MaxOffset(), 1e-6);
}

TEST_F(Scrolling, FollowsTheWheelUnlessAPopUpCoversIt)
{
    const auto popUp = AddButton(scene, "pop-up", {{}, kScreenSize});
    input.Wheel({100, 550}, -1);
    Wait(2);
    EXPECT_EQ(view->Offset(), view->MaxOffset());
    popUp->Remove();
    input.Wheel({100, 550}, -1);
    // The two seconds give the movement started by the wheel time to finish.
    Wait(2);
    EXPECT_LT(view->Offset(), view->MaxOffset() - 50);
}

using Controls = EngineTest;

TEST_F(Controls, SliderFollowsTheFingerAndCheckBoxToggles)
{
    AddPicture("bar.png", {200, 20});
    const auto slider = scene->AddAt(Slider::Create("bar.png"), {100, 10});
    const auto box = scene->AddAt(CheckBox::Create("bar.png", "bar.png"), {100, 110});
    slider->OnChange([&](double percent) { events.push_back(fmt::format("{}", percent)); });
    box->OnChange([&](bool selected) { events.emplace_back(selected ? "on" : "off"); });
    Drag({50, 10}, {250, 50}, 2);
    Tap({100, 110});
    Tap({100, 110});
    // The bar is centred on 100 and runs from 0 to 200, so 50 gives 25 and 150 gives 75. At 250
    // the value stops at 100, although the finger has left the bar, and the release adds no
    // further event.
    EXPECT_THAT(events, ElementsAre("25", "75", "100", "on", "off"));
}

TEST_F(Controls, TextFieldEditsWholeCharactersAndKeepsTheKeysWhileFocused)
{
    scene->OnKey([&](Key) { events.emplace_back("key"); });
    const auto field = scene->AddAt(TextField::Create({200, 40}), {100, 20});
    field->SetMaxLength(3);
    // Nothing has the focus yet, so this text is lost.
    input.TypeText("无");
    Tap({100, 20});
    // Text being composed is drawn but does not belong to the field's text until it is typed.
    input.Compose("mi");
    EXPECT_THAT(DrawnNames(), testing::IsSupersetOf({"m", "i"}));
    EXPECT_EQ(field->Text(), "");

    // The invalid byte and the line feed are dropped and do not count towards the limit of 3,
    // which cuts off the last character.
    input.TypeText("蜜\xff\n林守卫");
    EXPECT_EQ(field->Text(), "蜜林守");
    input.KeyReleased(Key::Backspace);
    // Back takes the focus from the field, which is why the next text is lost. The scene hears of
    // neither key.
    input.KeyReleased(Key::Back);
    input.TypeText("无");
    EXPECT_EQ(field->Text(), "蜜林");
    EXPECT_THAT(events, IsEmpty());

    Tap({100, 20});
    // A field removed while focused must give the keys back to the scene.
    field->Remove();
    input.KeyReleased(Key::Back);
    EXPECT_THAT(events, ElementsAre("key"));
}

} // namespace
} // namespace hg
