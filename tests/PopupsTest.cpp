// Pop-ups, dialogs, rewards and toasts over a screen that counts the taps and back keys that reach it.
#include "DialogBox.h"
#include "GameSceneMgr.h"
#include "engine/Director.h"
#include "engine/Layout.h"
#include "support/GameTest.h"
#include "util/Keyboard.h"
#include "util/RewardPopup.h"
#include "util/Widgets.h"

namespace hg {
namespace {

// The middle of the screen, where pop-ups come to rest.
constexpr Vec2 kCentre{320, 480};
constexpr Vec2 kCorner{10, 10};

class Popups : public GameTest {
    void SetUp() override
    {
        Start();
        NewScreen();
    }

protected:
    // Puts a fresh screen in place of the current one. taps and backs are not reset, so within one
    // test the counts run on across screens.
    void NewScreen(bool strictBack = false)
    {
        const auto screen = Panel::Create(kScreenSize);
        OnTap(screen, [this] { ++taps; });
        Util_RegBackAction(
            screen, [this] { ++backs; }, strictBack);
        GsMgr_CreateFullscreenUI(screen);
        Tick();
    }

    static NodePtr Open(const TipOptions& options)
    {
        auto popup = Layout::Load("ui/parts/Popup.json");
        GsMgr_CreateTipUI(popup, options);
        return popup;
    }

    // Builds a dialog with one line of text and a left button. Without onYes the command holds an
    // empty function, and tapping its button just ends the dialog.
    static DialogTable Ask(std::string text, std::function<void()> onYes = {})
    {
        return {.msg = {.Context = {{.Txt = std::move(text)}}}, .leftCmd = DialogCmd{.callFun = std::move(onYes)}};
    }

    int taps = 0;
    int backs = 0;
};

TEST_F(Popups, EveryEntranceEndsAtTheCentreOverAMaskThatBlocks)
{
    for (const auto entrance : {ETipAct::Down, ETipAct::Left, ETipAct::Right, ETipAct::Scale, ETipAct::Random}) {
        const auto popup = Open({.entrance = entrance});
        const Rect start = popup->Box();
        // Taps while the pop-up is still on its way in. taps is compared only after the loop, so a
        // single tap let through under any of the five entrances fails the test.
        Tap(kCorner);
        Wait(0.5);
        // The box has a size as well as a place, so an entrance that merely scales also counts as
        // movement.
        EXPECT_NE(start, popup->Box());
        EXPECT_NEAR(Distance(popup->Position(), kCentre), 0, 1e-6);
        EXPECT_NEAR(popup->Scale().x, 1, 1e-9);
        EXPECT_EQ(SceneChild(ESceneTag::Mask)->Opacity(), 200);
        GsMgr_CloseTipUI();
    }
    EXPECT_EQ(taps, 0);
    // The same tap with no pop-up left. It shows that the corner does reach the screen, without
    // which the zero above would prove nothing.
    Tap(kCorner);
    EXPECT_EQ(taps, 1);
}

TEST_F(Popups, OneThatReplacesAnotherStandsAtOnce)
{
    const auto first = Open({.name = "shopUI"});
    const auto second = Open({.name = "treeUI", .entrance = ETipAct::Down});
    EXPECT_TRUE(first->IsRemoved());
    // No time has passed since the second Open, so the Down entrance it asked for must have been
    // skipped.
    EXPECT_EQ(second->Position(), kCentre);
    EXPECT_EQ(SceneChild(ESceneTag::Mask)->Opacity(), 200);
    EXPECT_TRUE(GsMgr_IsExistUI("treeUI"));
    EXPECT_FALSE(GsMgr_IsExistUI("shopUI"));
}

TEST_F(Popups, AResultScreenKeepsItsMaskAndIsBlockedUnderAPopup)
{
    // The separate tag is what lets the result screen stay when the next pop-up opens; two pop-ups
    // with the default tag replace each other, as the test above shows.
    const auto result = Open({.entrance = ETipAct::None, .tag = ESceneTag::ResultTipUI});
    const auto button = result->AddAt(MakeButton({.onTap = [this] { ++taps; }}), {280, -80});
    // Held on to so that the last check can tell this very mask from a new one put up in its
    // place.
    const auto mask = SceneChild(ESceneTag::Mask);
    Open({.entrance = ETipAct::None});
    Tap(button);
    EXPECT_EQ(taps, 0);
    GsMgr_CloseTipUI();
    Tap(button);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(SceneChild(ESceneTag::Mask), mask);
}

TEST_F(Popups, ShrinksOntoAButtonOrElseTheCentre)
{
    // The shrink looks its target up by node name, and this node supplies the name and the place.
    // No node is called "Missing", so that row falls back to the centre.
    SceneChild(ESceneTag::UI)->AddAt(Node::Create(), {60, 900})->SetName("Button");
    for (const auto& [name, target] : {std::pair{"Button", Vec2{60, 900}}, {"Missing", kCentre}}) {
        const auto popup = Open({.entrance = ETipAct::Down});
        GsMgr_CloseTipUItoPos({name});
        // The mask goes at once, while the pop-up itself stays until its shrink has ended, within
        // the next quarter of a second.
        EXPECT_TRUE(GsMgr_GetTipUI() && !SceneChild(ESceneTag::Mask));
        Wait(0.25);
        EXPECT_FALSE(GsMgr_GetTipUI());
        EXPECT_NEAR(Distance(popup->Position(), target), 0, 1e-6);
    }
}

TEST_F(Popups, TheBackKeyClosesAPopupFirstUnlessStrict)
{
    Open({});
    Util_AddItemAction({.icon = "icon_food.png"});
    Press(Key::Back);
    // One press has to clear both the pop-up and the reward. Had it also reached the screen, backs
    // would be 2 after the second press.
    EXPECT_FALSE(GsMgr_GetTipUI() || SceneChild(ESceneTag::AddItem));
    Press(Key::Back);
    EXPECT_EQ(backs, 1);

    NewScreen(true);
    Open({});
    Press(Key::Back);
    // On a strict screen the key does neither thing: the pop-up stays and the screen's own action
    // is not run.
    EXPECT_TRUE(GsMgr_GetTipUI());
    EXPECT_EQ(backs, 1);
}

TEST_F(Popups, ARewardReplacesTheLastAndClosesOnlyAfterASecond)
{
    Util_AddItemAction({.icon = "icon_food.png", .text = "蛋糕"});
    // Its text is left out because it has rows: the check below finds just the two row values.
    Util_AddItemAction({.icon = "icon_food.png", .text = "不显示", .rows = {{"text_level.png", "1", "2"}}});
    Wait(0.5);
    // Half a second is too early to close the reward, a full second is enough. Both taps are
    // swallowed by it, so taps stays 0.
    Tap(kCorner);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"1", "2"}));
    Wait(0.5);
    Tap(kCorner);
    EXPECT_FALSE(SceneChild(ESceneTag::AddItem));
    EXPECT_EQ(taps, 0);
}

TEST_F(Popups, DialogsShowInOrderAndOnlyACommandCallsBack)
{
    // "三" is pushed from inside the command of "一", when "二" is already waiting, and therefore
    // comes last.
    DialogBox_Push(Ask("一", [] { DialogBox_Push(Ask("三")); }));
    DialogBox_Push(Ask("二", [] { ADD_FAILURE() << "the close button ran a command"; }));
    // A tap beside the dialog neither dismisses it nor gets through to the screen.
    Tap(kCorner);
    for (const auto& [text, button] : {std::pair{"一", "Button_Left"}, {"二", "Button_Close"}, {"三", "Button_Left"}}) {
        EXPECT_EQ(Texts(), std::vector<std::string>{text});
        Tap(button);
    }
    EXPECT_FALSE(SceneChild(ESceneTag::Dialog));
    EXPECT_EQ(taps, 0);
}

TEST_F(Popups, TheDialogQueueOutlivesItsScene)
{
    // This dialog is on show when NewScreen replaces the scene. It is lost without its command
    // being run, and the queue goes on with the next.
    DialogBox_Push(Ask("一", [] { ADD_FAILURE() << "a lost dialog ran its command"; }));
    // Its command replaces the scene from within the dialog's own button, and "三" still has to
    // appear afterwards.
    DialogBox_Push(Ask("二", [] { GsMgr_CreateFullscreenUI(Node::Create()); }));
    DialogBox_Push(Ask("三"));
    Tick();
    NewScreen();
    EXPECT_EQ(Texts(), std::vector<std::string>{"二"});
    Tap("Button_Left");
    EXPECT_EQ(Texts(), std::vector<std::string>{"三"});
}

TEST_F(Popups, ADialogsInputTakesElevenCharacters)
{
    std::string number;
    // Copies the field at each event, so number ends as the text of the last one. Thirteen digits
    // are typed and the two final 9s are dropped.
    DialogBox_Push({.inputHandle = [&](TextField::Event, TextField& field) { number = field.Text(); }});
    Tap("Input");
    Type("1380013800099");
    Tap("Button_Close");
    EXPECT_EQ(number, "13800138000");
}

TEST_F(Popups, ToastsPushOnlyTheirOwnColumnAndExpire)
{
    const NodePtr toasts[] = {Node::Create(), Node::Create(), Node::Create()};
    for (const auto& toast : toasts)
        GsMgr_AddTipNodePos(toast);
    const auto brief = Node::Create();
    // The next two toasts stand left and right of the column above, at the height where its newest
    // toast rests. If they pushed it, the heights below would be greater.
    GsMgr_ShowTip_Sprite(brief, Vec2{100, 480}, ToastLife::Short);
    GsMgr_ShowTipWithText("蛋糕不足", Vec2{540, 480});
    Wait(1.4);
    // Each newcomer lifts the older toasts by 45: the first was pushed twice, 480 + 90 = 570, the
    // second once, the third not at all.
    EXPECT_NEAR(toasts[0]->Position().y, 570, 1e-6);
    EXPECT_NEAR(toasts[1]->Position().y, 525, 1e-6);
    EXPECT_NEAR(toasts[2]->Position().y, 480, 1e-6);
    EXPECT_TRUE(brief->IsRemoved());
    EXPECT_TRUE(Shows("蛋糕不足"));
    Wait(0.6);
    EXPECT_FALSE(Shows("蛋糕不足"));
}

} // namespace
} // namespace hg
