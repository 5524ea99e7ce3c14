#include "DialogBox.h"

#include "GameSceneMgr.h"
#include "Globals.h"
#include "engine/Director.h"
#include "util/Widgets.h"

#include <deque>

namespace hg {
namespace {

constexpr double kButtonRow = -105;
constexpr double kButtonSpread = 110;
constexpr double kButtonFontSize = 28;
constexpr std::size_t kLongestInput = 11;
constexpr Vec2 kInputPlace{0, -24};

// The dialog on screen is the first.
std::deque<DialogTable> g_Dialogs;
bool s_DialogBoxInShow = false;
Handle<> s_Shown;

void DialogBox_Active();

void Close(const NodePtr& dialog)
{
    dialog->Remove();
    DialogBox_Active();
    ResumeUncoveredBattle();
}

void AddBoard(Node& dialog)
{
    dialog.Add(TouchBlocker());
    dialog.AddAt(Util_GetMaskLayer(), -g_vSize.Center());
    dialog.Add(Sprite::CreateSliced(KitPath("ui_bg.png"), {279, 151, 2, 1}, {560, 320}));
    dialog.AddAt(Sprite::CreateSliced(KitPath("ui_bg2.png"), {139, 81, 9, 7}, {515, 191}), {0, 30});
    dialog.AddAt(KitSprite("ui_decorate.png"), {-205, 163});
    dialog.AddAt(KitSprite("ui_decorate2.png"), {214, 145});
}

void AddCommand(const NodePtr& dialog, const std::optional<DialogCmd>& command, const char* name, double x)
{
    if (!command)
        return;
    const auto run = [dialog, callFun = command->callFun] {
        if (callFun)
            callFun();
        Close(dialog);
    };
    auto button = Util::CreateButton(run, command->spr, command->sprSel, command->sprDisable);
    dialog->AddAt(button, {x, kButtonRow})->SetName(name);
    if (!command->txt.empty())
        button->AddAt(CompLabel::CreateStrokeFont(command->txt, kButtonFontSize), button->Center() + kButtonFace);
    if (!command->txtspr.empty())
        button->AddAt(KitSprite(command->txtspr), button->Center() + kButtonFace);
}

void AddCloseButton(const NodePtr& dialog)
{
    auto button = dialog->AddAt(MakeButton({.name = "Button_Close", .picture = "btnls_close1.png"}), {270, 145});
    button->OnTouch([dialog](const Touch& touch) {
        if (touch.phase == TouchPhase::Began)
            Close(dialog);
    });
}

void AddInputBox(Node& dialog, const std::function<void(TextField::Event, TextField&)>& handle)
{
    dialog.AddAt(Sprite::CreateSliced(KitPath("ui_bg5.png"), {24, 24, 2, 1}, {300, 50}), kInputPlace);
    auto field = dialog.AddAt(TextField::Create({276, 50}, {.fontSize = 28, .align = Align::Left}), kInputPlace);
    field->SetAnchor({0.5, 0.5}).SetName("Input");
    field->SetMaxLength(kLongestInput);
    field->OnEdit([field, handle](TextField::Event event) { handle(event, *field); });
}

void DialogBox_Show(const DialogTable& table)
{
    SceneEvents().SetBattlePause(true);
    auto dialog = Node::Create();
    dialog->SetName("DialogBox").SetPosition(g_vSize.Center());
    AddBoard(*dialog);
    dialog->Add(CompLabel::CreateWithTable(table.msg));
    if (table.caption)
        dialog->AddAt(CompLabel::CreateWithTable(*table.caption),
                      Vec2{0, 80} + (table.inputHandle ? kInputPlace : Vec2{}));
    AddCommand(dialog, table.leftCmd, "Button_Left", -kButtonSpread);
    AddCommand(dialog, table.rightCmd, "Button_Right", kButtonSpread);
    AddCommand(dialog, table.centerCmd, "Button_Center", 0);
    AddCloseButton(dialog);
    if (table.inputHandle)
        AddInputBox(*dialog, table.inputHandle);

    // When a scene takes the dialog with it, the queue goes on over the next scene.
    dialog->OnExit([] { Director::Get().Defer(DialogBox_Active); });
    SetSceneChild(ESceneTag::Dialog, dialog);
    s_Shown = dialog;
    s_DialogBoxInShow = true;
}

void DialogBox_OnClose()
{
    s_DialogBoxInShow = false;
    g_Dialogs.pop_front();
}

// A dialog counts as closed once its node is gone, whatever removed it.
void DialogBox_Active()
{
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
