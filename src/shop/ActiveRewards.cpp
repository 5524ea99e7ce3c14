// The rewards of the host's own activities.
#include "Record.h"
#include "Ui/shop/ItemGrant.h"
#include "engine/Scheduler.h"
#include "shop/Pay.h"
#include "util/DebugLog.h"
#include "util/RewardPopup.h"
#include "util/Text.h"

#include <algorithm>

namespace hg {
namespace {

constexpr double kDelaySeconds = 0.1;

struct ActiveReward {
    ESaveNumType kind;
    const char* picture;
    double pictureScale;
    double numberScale;
};

// The order here is the order in the popup row. A kind that is not listed is neither granted nor
// shown.
constexpr ActiveReward kRewards[]{
    {ESaveNumType::Food, "icon_food.png", 1.2, 0.6},        {ESaveNumType::Diamond, "icon_diamond.png", 1.2, 0.6},
    {ESaveNumType::Tili, "popup1_ptili.png", 0.9, 0.8},     {ESaveNumType::Honey, "popup1_pfengmi.png", 0.9, 0.8},
    {ESaveNumType::Relive, "popup1_preborn.png", 0.9, 0.8},
};

std::vector<std::string> g_activeCallBackList;
Timer g_activeCallBackScheduler;

// Stamina goes through AddTili, because that also restarts its change time; AddData alone would
// not.
void Grant(ESaveNumType kind, int64_t amount)
{
    if (kind == ESaveNumType::Tili)
        Record::GetInstance().AddTili(amount, EDataGetType::Active);
    else
        Record::GetInstance().AddData(kind, amount, EDataGetType::Active);
}

// Grants every amount that is paired with this reward's kind, and answers their sum.
int64_t GrantAll(const ActiveReward& reward, const std::vector<std::string>& kinds,
                 const std::vector<std::string>& amounts)
{
    int64_t total = 0;
    // Kinds and amounts are paired by position, and what the longer list has left over is ignored.
    // An amount that cannot be parsed skips only its own pair.
    for (std::size_t i = 0; i < std::min(kinds.size(), amounts.size()); ++i) {
        const auto amount = ParseRewardCount(amounts[i]);
        if (amount && Util::ToNumber(kinds[i]) == static_cast<int>(reward.kind)) {
            Grant(reward.kind, *amount);
            total += *amount;
        }
    }
    return total;
}

// Takes kinds and amounts as two lists: "1^3_50^2" means 50 of kind 1 and 2 of kind 3. A text
// without both halves is dropped, with no popup.
void HandleRewards(const std::string& text)
{
    dbglog("data..{}", text);
    const auto parts = Util::SplitString(text, "_");
    if (parts.size() < 2)
        return;
    const auto kinds = Util::SplitString(parts[0], "^");
    const auto amounts = Util::SplitString(parts[1], "^");
    std::vector<RewardRowItem> row;
    for (const ActiveReward& reward : kRewards)
        if (const int64_t total = GrantAll(reward, kinds, amounts); total > 0)
            row.push_back({reward.picture, total, reward.pictureScale, reward.numberScale});
    Util_AddItemAction({.scale = 1.2, .text = "领取成功", .row = row, .rowY = 40});
}

void ActiveCallList()
{
    dbglog("ActiveCallList");
    // The list is emptied before the first text is handled, so one that arrives meanwhile goes
    // into the new list and does not disturb this loop.
    for (const std::string& text : std::exchange(g_activeCallBackList, {}))
        HandleRewards(text);
}

} // namespace

void ActiveCallBack(const std::string& rewards)
{
    g_activeCallBackList.push_back(rewards);
    if (!g_activeCallBackScheduler.IsRunning())
        g_activeCallBackScheduler = g_Scheduler.After(kDelaySeconds, Pausable::No, ActiveCallList);
}

} // namespace hg
