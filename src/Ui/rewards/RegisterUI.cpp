/*
 * Shows the sign-in calendar and hands out the reward that is due. Everything is drawn from the
 * saved SignInState, where numberDay counts the days claimed in the present cycle and loop counts
 * the cycles. A tap goes through ClickRegister to GiveEveryDayCommodity, which saves the new
 * state, grants the reward and builds a fresh calendar, so cards are not updated in place.
 */
#include "Ui/rewards/RegisterUI.h"

#include "GameSceneMgr.h"
#include "Record.h"
#include "Ui/rewards/RegisterConfig.h"
#include "Ui/rewards/RewardCards.h"
#include "Ui/shop/BuyUI.h"
#include "engine/Engine.h"
#include "guidance/Tutorial.h"
#include "util/Dates.h"

namespace hg {
namespace {

constexpr int kDays = RegisterConfig.size();

// The very first reward can be had whatever the clock says.
bool CanClaim(const SignInState& state)
{
    return (state.loop == 1 && state.numberDay == 0) || !RegisterUI::IsTodayRegister();
}

void ShowCalendar();

void GiveEveryDayCommodity(const SignInState& state)
{
    const int day = state.numberDay + 1;
    // The remainder and the quotient wrap the cycle: day 3 saves 3 in the same loop, while day 7
    // saves 0 and moves the loop on by one. This must come before ShowCalendar, which reads the
    // record again.
    Record::GetInstance().setRegister(state.loop + day / kDays, Util_TodayText(), day % kDays);
    RegisterUI::SaveCommodity(RegisterConfig.at(day - 1));
    ShowCalendar();
}

void ClickRegister(const SignInState& state)
{
    if (CanClaim(state))
        GiveEveryDayCommodity(state);
    else
        GsMgr_ShowTipWithText(" 今日已获取 ");
}

NodePtr LoadImage(const Commodity& award)
{
    auto picture = RegisterUI::GetSpIcon(award.giveType);
    // The picture is used unchecked, so RegisterConfig may list only kinds that FindGiveKind
    // knows.
    picture->SetScale(award.scale);
    return picture;
}

NodePtr SignInCard(int day, const SignInState& state)
{
    const Commodity& award = RegisterConfig.at(day - 1);
    const int due = state.numberDay + 1;
    auto card = DayCard({.day = day,
                         .name = RegisterUI::LoadLabel(award.giveType),
                         .picture = LoadImage(award),
                         .amount = CountLabel(award.number, 0.6),
                         .highlighted = day == (RegisterUI::IsTodayRegister() ? state.numberDay : due),
                         .claimed = day < due});
    if (day == due && CanClaim(state)) {
        CircleDayCard(card);
        LivenDayCard(card);
    }
    return card;
}

void InitUi(const NodePtr& center)
{
    const SignInState state = Record::GetInstance().getRigster();
    for (int day = 1; day <= kDays; ++day)
        center->AddAt(SignInCard(day, state), center->Center() + DayCardPlace(day), {}, day);
    DressClaimButton(OnTap(center, "Button_Get", [state] { ClickRegister(state); }), "text_getreward.png",
                     CanClaim(state), 1.15);
    OnTap(center, "Button_Close", [] { GsMgr_CloseTipUItoPos({"Center", "Button_System"}); });
}

void ShowCalendar()
{
    const auto popup = Layout::Load("ui/Gift_bag.json");
    InitUi(popup->Get("Center"));
    GsMgr_CreateTipUI(popup, {.entrance = TipUIConfig::registerUI});
}

} // namespace

void OpenRegisterUI()
{
    if (!g_CurTutorial)
        ShowCalendar();
}

bool RegisterUI::IsTodayRegister()
{
    // A saved date that is later than today's, as after the clock was set back, counts as taken.
    const SignInState state = Record::GetInstance().getRigster();
    const EDateOrder order = Util_ComperDate(state.registerDay, Util_TodayText());
    // A new save, and a cycle that has just begun, carry today's date without a claim of their own.
    return order == EDateOrder::Same ? state.numberDay != 0 : order != EDateOrder::Earlier;
}

} // namespace hg
