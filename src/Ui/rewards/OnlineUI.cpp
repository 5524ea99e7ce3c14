/*
 * Shows the rewards for time spent online and hands them out. Each row of OnlineConfig becomes a
 * card whose state follows from the seconds online and from the claim marks in Record. A claim
 * sets its mark and then has InitUI rebuild the cards, the countdown and the bar, so nothing is
 * patched singly. Opening the pop-up first clears the marks if a new day has begun.
 */
#include "Ui/rewards/OnlineUI.h"

#include "GameSceneMgr.h"
#include "OnlineTime.h"
#include "Record.h"
#include "Ui/rewards/RewardCards.h"
#include "Ui/shop/ItemGrant.h"
#include "engine/Engine.h"
#include "util/Dates.h"
#include "util/Widgets.h"

#include <algorithm>
#include <utility>

namespace hg {
namespace {

struct OnlineReward {
    int mtime = 0; // seconds
    RewardEntry entry;
    const char* name = "";
    double scale = 1;
};

// The times must rise from row to row: CountdownAt stops at the first one not yet reached and
// divides by the gap to the one before. A row's place, counted from 1, is also its key for claims
// in Record, so reordering would move saved claims to other rewards.
const OnlineReward OnlineConfig[]{
    {.mtime = 300, .entry = {EShopItemType::Food, 200, "icon_food.png"}, .name = "小熊蛋糕"},
    {.mtime = 600, .entry = {EShopItemType::Honey, 1, "popup1_pfengmi.png"}, .name = "蜂蜜", .scale = 0.7},
    {.mtime = 1800, .entry = {EShopItemType::Relive, 1, "popup1_preborn.png"}, .name = "复活心", .scale = 0.7},
    {.mtime = 3600, .entry = {EShopItemType::Diamond, 10, "icon_diamond.png"}, .name = "钻石"},
};

constexpr int kRows = std::size(OnlineConfig);
constexpr int kMinute = 60;
constexpr int kCardsTag = 1;
constexpr double kCardPitch = 136;
constexpr double kLeastPercent = 4;

struct Countdown {
    int64_t minutes = 0;
    double percent = 100;
};

// Each reward has an equal share of the bar and sits in the middle of it.
Countdown CountdownAt(int64_t seconds)
{
    // Four rows give shares of 25 with marks at 12.5, 37.5, 62.5 and 87.5. At 450 seconds the way
    // from 300 to 600 is half done, so the bar stands at 25 percent.
    constexpr double kShare = 100.0 / kRows;
    int lastTime = 0;
    double lastMark = 0;
    for (double mark = kShare / 2; const OnlineReward& next : OnlineConfig) {
        if (seconds < next.mtime) {
            const double way = static_cast<double>(seconds - lastTime) / (next.mtime - lastTime);
            // Minutes are rounded up, so 150 seconds show as 3 and the last second still as 1. The
            // bar starts at kLeastPercent instead of empty.
            return {.minutes = (next.mtime - seconds + kMinute - 1) / kMinute,
                    .percent = std::max(Lerp(lastMark, mark, way), kLeastPercent)};
        }
        lastTime = next.mtime;
        // The exchange gives the old mark to lastMark and moves `mark` on by a share, in one step.
        lastMark = std::exchange(mark, mark + kShare);
    }
    // Past the last time the defaults hold: 0 minutes and a full bar.
    return {};
}

int64_t SecondsOnline()
{
    return Record::GetInstance().GetOnlineTime() + g_OnlineTime;
}

void StartDayIfNew()
{
    Record& record = Record::GetInstance();
    // The date is stored with the refresh, so a second opening on the same day keeps the claims.
    if (Util_IsChangeDay(record.GetOnlineDate())) {
        record.RefreshOnlineItem();
        record.SetOnlineDate();
    }
}

// Declared ahead because the calls form a ring: InitUI builds the cards, a card's button claims,
// and a claim calls InitUI.
void InitUI(const NodePtr& center);

void ClaimReward(const NodePtr& center, int row)
{
    const RewardEntry& entry = OnlineConfig[row - 1].entry;
    ShowReward(entry.icon, fmt::format("{}x{}", GetItem(entry).name, entry.itemCount));
    // The mark must be set before InitUI, which reads it to draw the card as claimed.
    Record::GetInstance().AddOnlineItem(row);
    InitUI(center);
}

NodePtr RewardCard(const NodePtr& center, int row)
{
    const OnlineReward& reward = OnlineConfig[row - 1];
    const bool reached = SecondsOnline() >= reward.mtime;
    // A claim counts only once the time is reached, which leaves three states: waiting, claimable
    // and claimed.
    const bool claimed = reached && Record::GetInstance().GetOnlineItem(row);
    const bool claimable = reached && !claimed;

    auto card = Layout::Load("ui/parts/OnlineCard.json");
    card->SetName(fmt::format("Card{}", row));
    SetText(card, "Name", reward.name);
    SetText(card, "Count", fmt::format("×{}", reward.entry.itemCount));
    SetText(card, "Time", fmt::format("{}分钟", reward.mtime / kMinute));
    card->Get("Picture")->Add(KitSprite(reward.entry.icon))->SetScale(reward.scale);
    card->Get<Sprite>("Dot")->SetPicture(KitPath(reached ? "pop_greenpoint.png" : "pop_yellowpoint.png"));
    card->Get("Tick")->SetVisible(claimed);
    TurnGlow(card->Get("Glow")->SetVisible(claimable));

    const char* word = claimable ? "text_getreward2.png" : claimed ? "text_havegotreward.png" : "text_iwannait.png";
    DressClaimButton(OnTap(card, "Button_Get", [center, row] { ClaimReward(center, row); }), word, claimable);
    return card;
}

void UpdateTime(const NodePtr& center)
{
    const Countdown countdown = CountdownAt(SecondsOnline());
    Util::ReplaceWithBMFont(kBigNumberFont, center->Get("Decp"), std::to_string(countdown.minutes), 0.7);
    center->Get<ProgressBar>("ProgressBar")->SetPercent(countdown.percent);
}

void InitUI(const NodePtr& center)
{
    const auto holder = center->Get("Image_Bg3");
    // The old cards hang on one tagged node, so a rebuild drops them together and does not stack
    // new ones on top.
    holder->RemoveChild(kCardsTag);
    const auto cards = holder->AddAt(Node::Create(), holder->Center(), 0, kCardsTag);
    bool allClaimed = true;
    for (int row = 1; row <= kRows; ++row) {
        // The row is centred on the holder: four cards stand at -204, -68, 68 and 204.
        cards->AddAt(RewardCard(center, row), {(row - (kRows + 1) / 2.0) * kCardPitch, 0});
        allClaimed = allClaimed && Record::GetInstance().GetOnlineItem(row);
    }
    center->Get("Decp")->SetVisible(!allClaimed);
    center->Get("AllClaimed")->SetVisible(allClaimed);
    UpdateTime(center);
}

} // namespace

void OpenOnlineUI()
{
    // Must come before InitUI, or the cards would still show yesterday's claims.
    StartDayIfNew();
    const auto popup = Layout::Load("ui/Online_Reward.json");
    OnTap(popup, "Button_Close", GsMgr_CloseTipUI);
    InitUI(popup->Get("Center"));
    GsMgr_CreateTipUI(popup, {.name = "onlineUI"});
}

} // namespace hg
