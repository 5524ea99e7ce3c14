/*
 * Loads the system menu's pop-ups from layout files, fills them, wires their buttons and hands
 * them to GsMgr_CreateTipUI. The total menu leads on to sign-in, about, statistics and settings.
 * In settings, music and sound share one switch routine whose state lives in Record, and the reset
 * button goes through a confirming dialog before the chapters are cleared.
 */
#include "Ui/front/SystemMenu.h"

#include "DialogBox.h"
#include "GameSceneMgr.h"
#include "Globals.h"
#include "Record.h"
#include "Ui/front/ChooseLevelUI.h"
#include "Ui/front/LoginUIConfig.h"
#include "Ui/rewards/RegisterUI.h"
#include "Util.h"
#include "engine/Engine.h"

namespace hg {
namespace {

NodePtr LoadPopup(std::string_view layout)
{
    auto panel = Layout::Load(layout);
    OnTap(panel, "Button_Close", GsMgr_CloseTipUI);
    return panel;
}

// No state is kept here: `show` asks Record afresh after `turn`, so the indicator follows what was
// stored and not what was asked for. The tap handler outlives this call, so it captures by copy.
void WireSwitch(const NodePtr& button, const NodePtr& indicator, bool (Record::*isOn)() const, void (*turn)(bool))
{
    const auto show = [=] {
        const bool on = (Record::GetInstance().*isOn)();
        indicator->Get("Open")->SetVisible(on);
        indicator->Get("Close")->SetVisible(!on);
    };
    show();
    OnTap(button, [=] {
        turn(!(Record::GetInstance().*isOn)());
        show();
    });
}

// The chapters are cleared first, so that the level screen is refreshed from the emptied record
// and not from the old progress.
void ResetLevels()
{
    Record::GetInstance().ResetChapters();
    GsMgr_CloseTipUI();
    ChooseLevelUI_UpdateProgress();
    GsMgr_ShowTip(Headline("关卡重置成功！"));
}

// The left button alone carries a callFun. The cancel button has none, so it leaves the record as
// it is.
void AskToResetLevels()
{
    DialogBox_Push({
        .msg = {.Context = {{.Txt = "该操作将彻底清除你现在的关卡进度！", .Cl = true},
                            {.Txt = "关卡进度之外的都会保留。"}},
                .Wrap = 500,
                .fontSize = 20,
                .fontColor = kBlack},
        .caption = Headline("确定要重置关卡?"),
        .leftCmd = DialogCmd{.spr = "btn1_y1.png", .txtspr = "text_sureresert.png", .callFun = ResetLevels},
        .rightCmd = DialogCmd{.spr = "btn1_g1.png", .txtspr = "text_cancel.png"},
    });
}

void AddAboutRow(Node& rows, std::string_view caption, std::string_view value)
{
    constexpr double kPitch = 42;
    const auto row = Node::Create();
    // ChildCount is read before the row joins, so the rows land at 0, -42, -84 and -126 without a
    // counter. A child that the label already had would push them down.
    rows.AddAt(row, {0, -kPitch * static_cast<double>(rows.ChildCount())});
    // The caption ends at the row's origin and the value starts there, so the two columns meet on
    // one line whatever the lengths of the texts.
    row->Add(OutlinedText(caption, 24))->SetAnchor({1, 0.5});
    row->Add(OutlinedText(value, 24))->SetAnchor({0, 0.5});
}

} // namespace

void OpenTotalUI()
{
    const auto panel = LoadPopup("ui/Total_Fun.json");
    OnTap(panel, "Button_SignIn", [] { OpenRegisterUI(); });
    OnTap(panel, "Button_About", OpenAboutUI);
    OnTap(panel, "Button_Statistics", OpenStatisticsUI);
    OnTap(panel, "Button_Setting", OpenSettingUI);
    GsMgr_CreateTipUI(panel);
}

void OpenAboutUI()
{
    const LoginConfig& about = GetLoginConfig();
    const auto panel = LoadPopup("ui/About.json");
    Node& rows = *panel->Get("Service/Label_17");
    AddAboutRow(rows, "游戏名：", std::string(about.GameName) + about.edition);
    AddAboutRow(rows, Util_IsGaldo() ? "应用类型：" : "开发商：", about.DevelopName);
    AddAboutRow(rows, "代理商：", about.agent.AgentName);
    AddAboutRow(rows, "客服电话：", g_ServiceTel.empty() ? about.agent.ServiceTele : g_ServiceTel);
    SetText(panel, "Label_Descp", about.Descp);
    // A description of exactly one space stands for none, and the thanks are shown then. An empty
    // string would not match.
    panel->Get("Label_Thanks")->SetVisible(std::string_view(about.Descp) == " ");
    GsMgr_CreateTipUI(panel);
}

void OpenSettingUI()
{
    const auto panel = LoadPopup("ui/Setting.json");
    WireSwitch(panel->Get("Button_Music"), panel->Get("Image_Music"), &Record::GetEnableMusic, SetEnableMusic);
    WireSwitch(panel->Get("Button_Sound"), panel->Get("Image_Sound"), &Record::GetEnableSoundEffect,
               SetEnableSoundEffect);
    Util_FixButtonFont(OnTap(panel, "Button_Reset", AskToResetLevels));
    GsMgr_CreateTipUI(panel);
}

} // namespace hg
