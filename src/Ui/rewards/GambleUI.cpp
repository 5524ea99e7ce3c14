/*
 * Runs the wheel from payment to prize. A spin first uses the day's free turn or takes cakes, then
 * draws its row, and only after that turns the plate to the place that fits the row; the prize is
 * granted when the wheel has stopped. Whether a spin is free rests on the time of the last spin
 * kept in Record. Where cakes are short, the shop opens with GambleUI_Open as its continuation.
 */
#include "Ui/rewards/GambleUI.h"

#include "GameSceneMgr.h"
#include "Record.h"
#include "Ui/rewards/GambleConfig.h"
#include "Ui/shop/BuyUI.h"
#include "Ui/shop/ShopUI.h"
#include "engine/Engine.h"
#include "util/Dates.h"
#include "util/Widgets.h"

namespace hg {
namespace {

constexpr char kName[] = "gambleUI";
constexpr double kLampRadius = 235;
constexpr double kPictureRadius = 160;
constexpr double kCountRadius = 100;
constexpr double kRowZeroDegrees = 67.5;
// How far into the prize's sector the pointer may come to rest.
constexpr int kLeastDepth = 10;
constexpr int kMostDepth = 35;

// Whether today's free spin is still to be had.
bool CheckMoney()
{
    // Dates are compared, not hours: after a spin at 23:59 the next free one is due at midnight.
    return Util_DateText(Record::GetInstance().GetGamleTime()) != Util_TodayText();
}

void UpdateMoney()
{
    if (!GsMgr_IsExistUI(kName))
        return;
    const NodePtr popup = GsMgr_GetTipUI();
    ShopUI::ShowCount(popup->Get("Cooking/Cookies"), ESaveNumType::Food);
    popup->Get("text_free")->SetVisible(CheckMoney());
    popup->Get("cost")->SetVisible(!CheckMoney());
}

void EnableButtons(const Node& center, bool enabled)
{
    for (const char* name : {"Button_Get", "Button_Close", "Button_Cookies"})
        center.Get<Widget>(name)->SetEnabled(enabled);
}

// Offers cakes to a player who is short of them.
bool PayForSpin()
{
    Record& record = Record::GetInstance();
    // On a free spin the && stops before DelData, so no cakes are taken. On a paid one DelData
    // both tests and takes.
    if (!CheckMoney() && !record.DelData(ESaveNumType::Food, g_costMoney)) {
        BuyUI::BuyFood(PayReturnTable(GambleUI_Open), g_costMoney);
        return false;
    }
    // This stamp is what uses up the free spin, so it is set on both ways.
    record.SetGamleTime(Clock::Epoch());
    return true;
}

void Spin(const NodePtr& center)
{
    if (!PayForSpin())
        return;
    UpdateMoney();
    // The buttons stay off until payOut, so no second spin can start and the pop-up's own close
    // button cannot cut off the prize. They go off after the payment, because a refused spin must
    // leave them working.
    EnableButtons(*center, false);

    // Rows count from 1, hence the `row - 1` below.
    const int row = DrawRow(g_GambleConfig).value();
    const auto payOut = [center, row] {
        EnableButtons(*center, true);
        GrantWheelItem(g_GambleConfig[row - 1].entry);
        UpdateMoney();
    };
    // The depth keeps the pointer off the sector's edge. With sectors of 45 degrees, row 3 rests
    // between 90 - 35 = 55 and 90 - 10 = 80.
    TurnWheel(center->Get("plate"),
              {.rest = (row - 1) * kSectorDegrees - Random::Int(kLeastDepth, kMostDepth), .payOut = payOut});
}

void AddPrizes(const NodePtr& plate)
{
    for (int row = 1; const WheelPrize& prize : g_GambleConfig) {
        // `row++` hands over the old value, so the first prize sits one sector past
        // kRowZeroDegrees. The rest angle in Spin relies on this layout.
        const double degrees = kRowZeroDegrees + kSectorDegrees * row++;
        const auto picture = KitSprite(prize.entry.icon);
        picture->SetScale(prize.scale);
        PutOnWheel(plate, picture, degrees, kPictureRadius);
        PutOnWheel(plate, CountLabel(prize.entry.itemCount, 0.5), degrees, kCountRadius);
    }
}

void InitDate(const NodePtr& center)
{
    AddWheelLamps(center->Get("plate"), kLampRadius);
    AddPrizes(center->Get("plate"));
    center->Get("Rays")->Run(Spinning(12));
    Util::ReplaceWithBMFont(kNumberFont, center->Get("cost/Image_17"), std::to_string(g_costMoney));
    OnTap(center, "Button_Get", [center] { Spin(center); });
    OnTap(center, "Button_Cookies", [] { ShopUI_Open(EShopTab::Cakes, PayReturnTable(GambleUI_Open)); });
}

} // namespace

void GambleUI_Open()
{
    const auto popup = Layout::Load("ui/Gambling.json");
    OnTap(popup, "Button_Close", GsMgr_CloseTipUI);
    InitDate(popup->Get("Center"));
    GsMgr_CreateTipUI(popup, {.name = kName, .entrance = TipUIConfig::gambleUI});
    // Must follow GsMgr_CreateTipUI, since UpdateMoney looks for the open pop-up by its name and
    // does nothing without it.
    UpdateMoney();
}

} // namespace hg
