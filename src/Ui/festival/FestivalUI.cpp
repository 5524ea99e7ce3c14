/*
 * Opens the festival's hub and two of the screens behind it, the code form and the free gift. The
 * hub is a table of button names and functions, and a tap runs the function of its row.
 * LoadFestivalScreen prepares a layout but does not show it: its caller fills the screen in and
 * then hands it to GsMgr_CreateTipUI. The free gift is guarded by a flag in the record, which
 * OpenFestivalGiftUI tests and TakeFreeGift sets.
 */
#include "Ui/festival/FestivalUI.h"

#include "GameSceneMgr.h"
#include "Record.h"
#include "Ui/festival/FestivalScreens.h"
#include "Ui/rewards/OnlineUI.h"
#include "Ui/shop/BuyUI.h"
#include "Ui/shop/ItemGrant.h"
#include "engine/Engine.h"
#include "util/Keyboard.h"
#include "util/Recipes.h"
#include "util/Widgets.h"

namespace hg {
namespace {

// The button is named as in the hub's layout, and open must be a plain function without arguments.
struct HubEntry {
    const char* button;
    void (*open)();
};

constexpr HubEntry kHubEntries[]{
    {"Btn_Online", OpenOnlineUI},           {"Btn_Gambling", checkActivityGamble}, {"Btn_Daily", OpenFestivalDailyUI},
    {"Btn_Collect", OpenFestivalCollectUI}, {"Btn_Code", checkActivityRedeemCode}, {"Btn_Gift", OpenFestivalGiftUI},
};

void Swing(Node& lantern, double degrees)
{
    constexpr double kSeconds = 1.4;
    // Starting at one end of the swing lets the loop repeat without a jump. Opposite signs, as
    // with 5 and -5, make two lanterns mirror each other.
    lantern.SetRotation(-degrees);
    lantern.Run(Loop(RotateTo(kSeconds, degrees, Ease::SineInOut), RotateTo(kSeconds, -degrees, Ease::SineInOut)));
}

void TakeFreeGift()
{
    // This is the same pack that OpenFestivalGiftUI lists, so the contents shown are the contents
    // given.
    GetGift(ShopGiftConfig(kGrowthPack), false);
    GsMgr_CloseTipUI();
    Record::GetInstance().SetFestivalGift();
}

} // namespace

NodePtr LoadFestivalScreen(std::string_view layout)
{
    auto popup = Layout::Load(layout);
    Swing(*popup->Get("LeftLantern"), 5);
    Swing(*popup->Get("RightLantern"), -5);
    OnTap(popup, "Button_Close", GsMgr_CloseTipUI);
    return popup;
}

void OpenFestivalActivityUI()
{
    const auto hub = LoadFestivalScreen("ui/Festival_Activity.json");
    for (const HubEntry& entry : kHubEntries) {
        // One tap each, so that no entry asks the service twice.
        OnTap(hub, entry.button, [button = hub->Get<Button>(entry.button), open = entry.open] {
            button->SetEnabled(false);
            button->SetDimmed(true);
            open();
        });
    }
    GsMgr_CreateTipUI(hub, {.name = "Festival_Activity", .entrance = TipUIConfig::Festival_Activity});
}

void OpenFestivalCodeUI()
{
    const auto popup = LoadFestivalScreen("ui/Festival_Code.json");
    const auto input = popup->Get<TextField>("Bg2/Input");
    textFieldMouse(input);
    // The text is read at the tap, not when the form opens.
    OnTap(popup, "Button_Confirm", [input] { RedeemCodeItem(input->Text()); });
    GsMgr_CreateTipUI(popup, {.name = "Festival_Code"});
}

void OpenFestivalGiftUI()
{
    if (Record::GetInstance().GetFestivalGift()) {
        GsMgr_ShowTipWithText("你已经领取过该礼包！");
        return;
    }
    const auto popup = LoadFestivalScreen("ui/Festival_Gift.json");
    Btn_Light(OnTap(popup, "Button_Buy", TakeFreeGift), KitPath("btn1_g2.png"), 1, 300);
    popup->Get("Bg2/Light")->Run(Spinning(30));
    const auto contents = popup->Get("Descp");
    contents->AddAt(GiftItemRow(ShopGiftConfig(kGrowthPack)), contents->Center() + Vec2{0, 20});
    GsMgr_CreateTipUI(popup);
}

} // namespace hg
