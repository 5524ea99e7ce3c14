/*
 * Turns the game's wishes towards the activity service into requests and acts on the answers: it
 * opens festival screens, sets the wheel's odds, grants redeemed gifts and reports what was sent.
 * Questions asked on behalf of a pop-up go through PostForPopup, which drops the answer once that
 * pop-up is gone; the others go straight to PostActivity and act wherever the player is by then.
 * An answer whose members are not a JSON object is mostly passed over without a message.
 */
#include "Ui/festival/ActivityClient.h"

#include "DialogBox.h"
#include "GameSceneMgr.h"
#include "Globals.h"
#include "Ui/festival/ActivityService.h"
#include "Ui/festival/FestivalConfig.h"
#include "Ui/festival/FestivalScreens.h"
#include "Ui/shop/ItemGrant.h"
#include "engine/Log.h"
#include "record/SaveLayout.h"
#include "util/Text.h"

#include <charconv>
#include <cmath>

namespace hg {
namespace {

constexpr char kStatusPath[] = "/act/award.php?act=status";
constexpr char kSpinPath[] = "/act/award.php?act=click";
constexpr char kExchangePath[] = "/act/award.php?act=exchange";
constexpr char kRedeemPath[] = "/act/award.php?act=getCode";
constexpr char kComplaintPath[] = "/complain/index.php";

constexpr char kWheelActivity[] = "ZhuanPan";
constexpr char kRedeemActivity[] = "DuiHuan";
constexpr int kPlayerUserType = 2;
constexpr double kSpinAllowed = -1;
constexpr char kNotOpenText[] = "活动尚未开启";

// The members shared by the status, spin and phone credit requests; a caller adds its own with
// Set.
Json ActivityBody(const char* activity)
{
    return Json::Object({{"IMEI", g_DeviceId},
                         {"IMSI", g_subDeviceId},
                         {"MAC", g_MacAddress},
                         {"versionCode", g_VersionCode},
                         {"channelid", g_Channelid},
                         {"ActivityType", activity}});
}

// Any number, even 0, and any text count as on.
bool IsEnabled(const Json& status)
{
    const Json& enabled = status["ActivityEnabled"];
    // Null is ruled out first, so that the fallback of true serves only values that are present
    // but are no booleans.
    return !enabled.IsNull() && enabled.AsBool(true);
}

void PostForPopup(const ActivityRequest& request, std::function<void(const Json&)> done)
{
    // The handle is taken when the question is asked, so a pop-up opened later does not receive
    // the answer. `done` may therefore never run, and nothing that has to happen may depend on it.
    PostActivity(request, [popup = Handle<>(GsMgr_GetTipUI()), done = std::move(done)](const ActivityAnswer& answer) {
        if (popup)
            done(answer.members);
    });
}

void IsOnlineActivityOpen(const char* activity, void (*openScreen)())
{
    Json body = ActivityBody(activity);
    body.Set("userType", kPlayerUserType);
    PostForPopup({kStatusPath, body}, [openScreen](const Json& status) {
        if (IsEnabled(status))
            openScreen();
        else if (status.IsObject())
            GsMgr_ShowTipWithText(kNotOpenText);
    });
}

void ApplyOdds(const Json& odds)
{
    for (WheelPrize& prize : Festival_GambleConfig) {
        // The odds are ordered by level and not by place on the wheel: the prize of level 7 takes
        // element 6. Levels must start at 1, since 0 would wrap round to a huge index. A missing,
        // negative or infinite number leaves that prize's chance as it was.
        const double chance = odds[static_cast<std::size_t>(prize.level - 1)].AsDouble(-1);
        if (std::isfinite(chance) && chance >= 0)
            prize.chance = chance;
    }
}

void RequestPhoneCredit(int row, const std::string& phone)
{
    Json body = ActivityBody(kWheelActivity);
    body.Set("AwardID", row);
    body.Set("PhoneNum", phone);
    body.Set("UserName", "xxx");
    body.Set("Address", "xxxx");
    // Sent without PostForPopup, because ConfirmPhoneNumber may just have closed the wheel and the
    // message should still appear. Only the arrival is checked, not what the answer says.
    PostActivity({.path = kExchangePath, .body = body, .answerPrefix = "ExchangeOnlineItem response:"},
                 [](const ActivityAnswer& answer) {
                     if (answer.arrived)
                         GsMgr_ShowTipWithText("领取请求发送完成！");
                 });
}

void ConfirmPhoneNumber(int row, int64_t yuan, const std::string& phone)
{
    if (Util::SplitString(phone).empty()) {
        GsMgr_ShowTipWithText("请输入电话号码!");
        // Opens a fresh dialog with an empty number, so the player is asked again for the same row
        // and sum.
        ExchangeOnlineItem(row, yuan);
        return;
    }
    if (GsMgr_IsExistUI(kFestivalWheelName))
        GsMgr_CloseTipUI();
    RequestPhoneCredit(row, phone);
}

CompLabelDesc PhoneCreditCaption(int64_t yuan)
{
    return {.Context = {{.Txt = "哇！恭喜您获得了"},
                        {.Txt = fmt::format("{}元", yuan), .fontColor = Color{255, 0, 0}},
                        {.Txt = "话费！请填写您要充值的手机号码，我们将在近期为该手机号码进行充值。"}},
            .Wrap = 400};
}

// The service numbers the common items as the save record does, and any other as the shop does.
RewardEntry RedeemEntry(int64_t type, int64_t count)
{
    // The number is tried as a save record type first, and only one that matches no case is taken
    // as a shop type. Such an entry carries no picture of its own.
    switch (static_cast<ESaveNumType>(type)) {
    case ESaveNumType::Food:
        return {EShopItemType::Food, count, "icon_food.png"};
    case ESaveNumType::Diamond:
        return {EShopItemType::Diamond, count, "icon_diamond.png"};
    case ESaveNumType::Tili:
        return {EShopItemType::Tili, count, "popup1_ptili.png"};
    case ESaveNumType::Honey:
        return {EShopItemType::Honey, count, "popup1_pfengmi.png"};
    case ESaveNumType::Relive:
        return {EShopItemType::Relive, count, "popup1_preborn.png"};
    default:
        return {static_cast<EShopItemType>(type), count};
    }
}

// Decimal digits alone: " 7", "+7" and "7e0" are no numbers here.
std::optional<int64_t> WholeNumber(std::string_view text, int64_t least, int64_t most)
{
    int64_t number = 0;
    const char* end = text.data() + text.size();
    // from_chars skips no blanks and takes no plus sign, and it reports empty or overflowing text
    // as an error. It stops at the first foreign character, so "12a" fails the test against the
    // end. A minus sign does parse, and it is the lower bound that turns "-5" away.
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end || number < least || number > most)
        return std::nullopt;
    return number;
}

// "2,1000|5,3" is 1000 cakes and 3 honey. A piece that is not a type and a count, each in range, is skipped.
GiftPack RedeemGift(const std::string& code)
{
    GiftPack pack{.sedIcon = "shop_gift1.png"};
    for (const std::string& piece : Util::SplitString(code, "|")) {
        const auto fields = Util::SplitString(piece, ",");
        // A bad piece costs only itself: in "2,1000,1|5,3" the first has three fields and is
        // dropped, while the 3 honey remain.
        if (fields.size() != 2)
            continue;
        // The upper bound keeps the number within the shop's types, since RedeemEntry casts
        // whatever it does not recognise.
        const auto type = WholeNumber(fields[0], 1, static_cast<int>(EShopItemType::Relive));
        const auto count = WholeNumber(fields[1], 1, kMaxCount);
        if (type && count)
            pack.gift.push_back(RedeemEntry(*type, *count));
    }
    return pack;
}

} // namespace

void CheckOnlineActivity()
{
    // The flag is only ever raised here; a no or a failed request leaves it as it stands.
    PostActivity({kStatusPath, ActivityBody(kWheelActivity), EActivityLog::Host}, [](const ActivityAnswer& answer) {
        if (IsEnabled(answer.members))
            g_ActivityOpen = true;
    });
}

void checkActivityGamble()
{
    IsOnlineActivityOpen(kWheelActivity, OpenFestivalGambleUI);
}

void checkActivityRedeemCode()
{
    IsOnlineActivityOpen(kRedeemActivity, OpenFestivalCodeUI);
}

// Runs one of the two callbacks, or neither when the pop-up has gone before the answer comes. A
// failed request counts as refused, though without the message.
void GetZhuanpanPro(std::function<void()> granted, std::function<void()> refused)
{
    PostForPopup({kSpinPath, ActivityBody(kWheelActivity)},
                 [granted = std::move(granted), refused = std::move(refused)](const Json& answer) {
                     if (answer["UserEnabled"].AsDouble() == kSpinAllowed) {
                         // The odds are set before granted runs, so a draw made there already uses
                         // them.
                         ApplyOdds(answer["Probability"]);
                         granted();
                         return;
                     }
                     if (answer.IsObject())
                         GsMgr_ShowTipWithText(kNotOpenText);
                     refused();
                 });
}

void ExchangeOnlineItem(int row, int64_t yuan)
{
    // Both callbacks outlive this function and share the string: the text box writes its content
    // on each event, and the confirm button reads what was written last.
    const auto phone = std::make_shared<std::string>();
    DialogBox_Push({.caption = PhoneCreditCaption(yuan),
                    .centerCmd = DialogCmd{.spr = "btn1_y1.png",
                                           .txtspr = "text_confirm.png",
                                           .callFun = [=] { ConfirmPhoneNumber(row, yuan, *phone); }},
                    .inputHandle = [phone](TextField::Event, TextField& box) { *phone = box.Text(); }});
}

// The code is spent once the service accepts it, so its answer counts wherever the player has gone meanwhile.
void RedeemCodeItem(const std::string& code)
{
    const Json body = Json::Object({{"IMEI", g_DeviceId},
                                    {"IMSI", g_subDeviceId},
                                    {"awardCode", code},
                                    {"versionCode", g_VersionCode},
                                    {"channelid", g_Channelid}});
    PostActivity({kRedeemPath, body, EActivityLog::DebugWithoutBody}, [](const ActivityAnswer& answer) {
        const GiftPack gift = RedeemGift(answer.members["code"].AsString());
        // A code needs both the status "1" and at least one readable piece. With an accepted
        // status but no usable piece, the player is told that the code is invalid.
        if (answer.members["status"].AsString() == "1" && !gift.gift.empty())
            GetGift(gift, false);
        else if (answer.members.IsObject())
            GsMgr_ShowTipWithText("兑换码无效");
    });
}

void CallOnlineService(const std::string& phone, const std::string& message)
{
    const Json body = Json::Object({{"IMEI", g_DeviceId},
                                    {"IMSI", g_subDeviceId},
                                    {"MAC", g_MacAddress},
                                    {"phone", phone},
                                    {"channelid", g_Channelid},
                                    {"content", message}});
    // The thanks depend on the arrival alone; the content of the answer is not looked at.
    PostActivity({kComplaintPath, body}, [](const ActivityAnswer& answer) {
        if (answer.arrived)
            GsMgr_ShowTipWithText("你的问题已经提交成功,\n稍后会有客服和你联系!");
    });
}

} // namespace hg
