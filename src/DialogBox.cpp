/*
 * Shows queued message dialogs one after another over the running scene. DialogBox_Push appends a
 * table, and DialogBox_Active retires the first one once its node is gone and shows the next.
 * Buttons reach DialogBox_Active through Close, while a scene change reaches it through a deferred
 * call. The queue, the flag and the handle to the shown node are the shared state, and the shown
 * table stays at the front until it is retired.
 */
#include "DialogBox.h"

#include "GameSceneMgr.h"
#include "Globals.h"
#include "engine/Director.h"
#include "engine/Layout.h"
#include "util/Widgets.h"

#include <algorithm>
#include <deque>

namespace hg {
namespace {

// Sizes and places are measured from the dialog's middle, which stands at the screen's centre,
// with y growing upward.
constexpr Size kBoardSize{560, 320};
constexpr Size kPaperSize{515, 191};
constexpr double kPaperY = 30;
// How tall a message may be before the paper grows: below a caption, or on the whole paper under a ribbon.
constexpr double kRoomBelowCaption = 110;
constexpr double kRoomOnPaper = 150;
constexpr double kRibbonDip = 4;
// Smaller than on a panel, so that the board's flowers stay beside it.
constexpr double kRibbonScale = 0.8;
constexpr double kButtonRow = -105;
constexpr double kButtonSpread = 110;
constexpr double kButtonFontSize = 28;
constexpr std::size_t kLongestInput = 11;
constexpr Vec2 kInputPlace{0, -24};

// The dialog on screen is the first.
std::deque<DialogTable> g_Dialogs;
// Read together with s_Shown: a set flag with an empty handle means that the first dialog has
// ended but is still in the queue.
bool s_DialogBoxInShow = false;
Handle<> s_Shown;

void DialogBox_Active();

void Close(const NodePtr& dialog)
{
    // The order matters. The node must go first, or DialogBox_Active would still see a shown
    // dialog. The battle is asked last, when a waiting dialog already covers the scene again.
    dialog->Remove();
    DialogBox_Active();
    ResumeUncoveredBattle();
}

// The board grows by `growth` in both directions from its middle.
void AddBoard(Node& dialog, double growth)
{
    // The board grows about its middle, so each edge moves by half. With a growth of 40 the top
    // edge goes from 160 to 180, and the decorations rise by 20 with it.
    const double lift = growth / 2;
    dialog.Add(TouchBlocker());
    // Cancels the dialog's own offset, which brings the mask back to the scene's origin.
    dialog.AddAt(Util_GetMaskLayer(), -g_vSize.Center());
    dialog.Add(Sprite::CreateSliced(KitPath("ui_bg.png"), {279, 151, 2, 1},
                                    Size{kBoardSize.width, kBoardSize.height + growth}));
    dialog
        .AddAt(Sprite::CreateSliced(KitPath("ui_bg2.png"), {139, 81, 9, 7},
                                    Size{kPaperSize.width, kPaperSize.height + growth}),
               {0, kPaperY})
        ->SetName("Paper");
    dialog.AddAt(KitSprite("ui_decorate.png"), {-205, 163 + lift});
    dialog.AddAt(KitSprite("ui_decorate2.png"), {214, 145 + lift});
}

void AddRibbon(Node& dialog, const std::string& title, double top)
{
    // If the layout does not give a Button, the dialog simply opens without its ribbon.
    const auto ribbon = As<Button>(Layout::Load("ui/parts/Ribbon.json"));
    if (!ribbon)
        return;
    ribbon->SetTitle(title);
    dialog.AddAt(ribbon, {0, top - kRibbonDip})->SetName("Ribbon").SetScale(kRibbonScale);
}

void AddCommand(const NodePtr& dialog, const std::optional<DialogCmd>& command, const char* name, Vec2 place)
{
    if (!command)
        return;
    // Copies callFun, because the table leaves the queue while this closure may still be running.
    // The callback runs before Close, so a dialog that it pushes waits behind this one and appears
    // as soon as this one closes.
    const auto run = [dialog, callFun = command->callFun] {
        if (callFun)
            callFun();
        Close(dialog);
    };
    auto button = Util::CreateButton(run, command->spr, command->sprSel, command->sprDisable);
    dialog->AddAt(button, place)->SetName(name);
    if (!command->txt.empty())
        button->AddAt(CompLabel::CreateStrokeFont(command->txt, kButtonFontSize), button->Center() + kButtonFace);
    if (!command->txtspr.empty())
        button->AddAt(KitSprite(command->txtspr), button->Center() + kButtonFace);
}

// Closes as soon as the touch begins and calls no command's callFun, so a caller does not hear of
// a dismissal made this way.
void AddCloseButton(const NodePtr& dialog, double lift)
{
    auto button = dialog->AddAt(MakeButton({.name = "Button_Close", .picture = "btnls_close1.png"}), {270, 145 + lift});
    button->OnTouch([dialog](const Touch& touch) {
        if (touch.phase == TouchPhase::Began)
            Close(dialog);
    });
}

void AddInputBox(Node& dialog, const std::function<void(TextField::Event, TextField&)>& handle)
{
    dialog.AddAt(Sprite::CreateSliced(KitPath("ui_bg5.png"), {24, 24, 2, 1}, {300, 50}), kInputPlace);
    // The field is 24 narrower than its frame, which leaves 12 on each side. The centred anchor
    // lets both share kInputPlace.
    auto field = dialog.AddAt(TextField::Create({276, 50}, {.fontSize = 28, .align = Align::Left}), kInputPlace);
    field->SetAnchor({0.5, 0.5}).SetName("Input");
    field->SetMaxLength(kLongestInput);
    field->OnEdit([field, handle](TextField::Event event) { handle(event, *field); });
}

// `table` refers to the front of the queue. Pushing at the back of a deque keeps that reference
// valid; only DialogBox_OnClose ends it.
void DialogBox_Show(const DialogTable& table)
{
    SceneEvents().SetBattlePause(true);
    auto dialog = Node::Create();
    dialog->SetName("DialogBox").SetPosition(g_vSize.Center());
    const bool hasRibbon = !table.ribbon.empty();
    const auto message = CompLabel::CreateWithTable(table.msg);
    const double room = hasRibbon ? kRoomOnPaper : kRoomBelowCaption;
    // A scaled height of 190 under a ribbon gives 190 - 150 = 40, so everything above moves up by
    // 20 and the buttons move down by 20. A message that fits gives 0.
    const double growth = std::max(0.0, message->GetSize().height * table.msg.Scale - room);
    const double lift = growth / 2;
    AddBoard(*dialog, growth);
    dialog->AddAt(message, {0, hasRibbon ? kPaperY : 0})->SetName("Message");
    // With an input box the caption moves down by 24, as the box itself sits below the middle.
    if (table.caption)
        dialog->AddAt(CompLabel::CreateWithTable(*table.caption),
                      Vec2{0, 80 + lift} + (table.inputHandle ? kInputPlace : Vec2{}));
    if (hasRibbon)
        AddRibbon(*dialog, table.ribbon, kBoardSize.height / 2 + lift);
    const double buttonRow = kButtonRow - lift;
    AddCommand(dialog, table.leftCmd, "Button_Left", {-kButtonSpread, buttonRow});
    AddCommand(dialog, table.rightCmd, "Button_Right", {kButtonSpread, buttonRow});
    AddCommand(dialog, table.centerCmd, "Button_Center", {0, buttonRow});
    AddCloseButton(dialog, lift);
    if (table.inputHandle)
        AddInputBox(*dialog, table.inputHandle);

    // When a scene takes the dialog with it, the queue goes on over the next scene.
    dialog->OnExit([] { Director::Get().Defer(DialogBox_Active); });
    SetSceneChild(ESceneTag::Dialog, dialog);
    s_Shown = dialog;
    s_DialogBoxInShow = true;
}

// Call only while the flag is set: the queue then still holds the shown table, so pop_front has
// something to remove.
void DialogBox_OnClose()
{
    s_DialogBoxInShow = false;
    g_Dialogs.pop_front();
}

// A dialog counts as closed once its node is gone, whatever removed it.
void DialogBox_Active()
{
    // Retiring and showing happen in one call, so the next dialog follows at once. Without a
    // running scene the queue waits for a later call. Extra calls change nothing while a dialog is
    // up.
    if (s_DialogBoxInShow && !s_Shown)
        DialogBox_OnClose();
    if (!s_DialogBoxInShow && !g_Dialogs.empty() && RunningScene())
        DialogBox_Show(g_Dialogs.front());
}

} // namespace

void DialogBox_Push(DialogTable dialog)
{
    g_Dialogs.push_back(std::move(dialog));
    DialogBox_Active();
}

// The wrap of 450 keeps the text within the paper's width of 515.
CompLabelDesc Headline(std::string text)
{
    return {.Context = {{.Txt = std::move(text),
                         .fontSize = 30,
                         .fontColor = kWhite,
                         .strokeEnabled = true,
                         .strokeSize = 3,
                         .strokeColor = g_WordStroke}},
            .Wrap = 450};
}

} // namespace hg
