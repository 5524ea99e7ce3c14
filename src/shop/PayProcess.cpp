// The host's answers to pay requests, handled a moment after they arrive.
#include "Globals.h"
#include "engine/Scheduler.h"
#include "shop/Pay.h"
#include "shop/PayCodeConfig.h"
#include "util/DebugLog.h"
#include "util/Text.h"

namespace hg {
namespace {

constexpr double kPollSeconds = 0.1;
// Fields 0 and 1 hold the pay code and the result.
constexpr std::size_t kFirstSwitchField = 2;

std::vector<std::string> g_doPayCallBackList;
Timer g_PayCallBackScheduler;

template <bool& flag>
void SetSwitch(const std::string& field)
{
    flag = field == "1";
}

void ApplySwitches(const std::vector<std::string>& fields)
{
    // The order is that of the fields in the answer: SetShowInfo takes field 2, and g_ShowBGift,
    // the last, field 9.
    constexpr void (*kSetters[])(const std::string&){
        SetShowInfo,
        SetDropGift,
        SetGoumai,
        SetSwitch<g_ShowActiveUI>,
        SetSwitch<g_ShowRequestBtn>,
        SetSwitch<g_ShowLevelRequestBtn>,
        SetSwitch<g_ShowAGift>,
        SetSwitch<g_ShowBGift>,
    };
    // A short answer leaves the remaining switches as they were: with three fields, only
    // SetShowInfo is called.
    for (std::size_t i = 0; i < std::size(kSetters) && kFirstSwitchField + i < fields.size(); ++i)
        kSetters[i](fields[kFirstSwitchField + i]);
}

void HandleAnswer(const std::string& answer)
{
    const auto fields = Util::SplitString(answer, "^");
    // The switches count whether or not the payment went through. They come first, so a reward
    // shown for this answer already uses the new wording.
    ApplySwitches(fields);
    const auto goodsId = fields.empty() ? std::nullopt : GetGoodsIdByPayCode(fields[0]);
    // An answer without a result field counts as refused.
    if (fields.size() < 2 || fields[1] != "1")
        return BuyFailure(goodsId);
    dbglog("PayCallBack( SplitString )payCode:{} resultCode:{} g_MediaCode:{}", fields[0], fields[1], g_MediaCode);
    if (goodsId)
        BuySuccess(*goodsId);
}

void DoPayCallList()
{
    // The list is emptied before the loop, so an answer that arrives during the handling waits for
    // the next round instead of changing the list being read.
    for (const std::string& answer : std::exchange(g_doPayCallBackList, {}))
        HandleAnswer(answer);
}

} // namespace

void PayCallBack(const std::string& payResult)
{
    dbglog("PayCallBack( codestring ):{}", payResult);
    g_doPayCallBackList.push_back(payResult);
    // The first answer starts the timer, and later ones find it running.
    if (!g_PayCallBackScheduler.IsRunning())
        g_PayCallBackScheduler = g_Scheduler.Every(kPollSeconds, Pausable::No, DoPayCallList);
}

} // namespace hg
