// The customer-service form.
#include "GameSceneMgr.h"
#include "Globals.h"
#include "LangBridge.h"
#include "Ui/festival/ActivityClient.h"
#include "Ui/front/ChooseLevelUI.h"
#include "battle/Pause.h"
#include "engine/Engine.h"
#include "util/Keyboard.h"
#include "util/Widgets.h"

namespace hg {
namespace {

constexpr int kLineBytes = 48;

// Undoes both steps of ComplainUI_Open, the pop-up and the pause. A way out that skipped it would
// leave the battle paused.
void Close()
{
    GsMgr_CloseTipUI();
    GameScene_SetPause(false);
}

// The first empty field, the phone before the message, stops the sending with a toast. The form
// then stays open with its text. Nothing but emptiness is tested here.
void Send(const std::string& phone, const std::string& message)
{
    if (phone.empty())
        return GsMgr_ShowTipWithText("请输入电话号码!");
    if (message.empty())
        return GsMgr_ShowTipWithText("请输入咨询内容!");
    CallOnlineService(phone, message);
    Close();
}

} // namespace

void ComplainUI_Open()
{
    const auto panel = Layout::Load("ui/Complain.json");
    const auto message = panel->Get<TextField>("TextField_1");
    const auto phone = panel->Get<TextField>("TextField_2");
    SetText(panel, "Image_Bg1/Label_Email", g_ComplainEmail);
    textFieldMouse(message, kLineBytes, panel, 200);
    textFieldMouse(phone, 0, panel, 250);

    OnTap(panel, "Button_Close", Close);
    Util_FixButtonFontTxt(OnTap(panel, "Button_Chat", LangBridge_ServiceChat), "在线客服");
    Util_FixButtonFontTxt(OnTap(panel, "Button_Tel", LangBridge_ServiceTel), "电话客服");
    // The fields are captured, not their texts, so Send gets what they hold at the tap.
    Util_FixButtonFontTxt(OnTap(panel, "Button_Send", [=] { Send(phone->Text(), message->Text()); }), "提交");
    GsMgr_CreateTipUI(panel, {.name = "ComplainUI", .entrance = TipUIConfig::ComplainUI});
    GameScene_SetPause(true);
}

} // namespace hg
