/*
 * Drives the game's exchanges with the activity service and checks the bodies sent, what reaches
 * the log and what each answer changes in the save. A local web server gives the answers, and
 * server.Answer sets what it says from then on. For failing answers, SendAllButPhoneCredit starts
 * six exchanges with their answers held back, and ExpectNoEffect then lets them through and looks
 * for any change. SendPhoneCredit follows separately because it has to go through a dialog.
 */
#include "Ui/festival/FestivalFixture.h"

#include "Globals.h"
#include "Ui/festival/ActivityClient.h"
#include "Ui/festival/FestivalConfig.h"
#include "Ui/festival/FestivalScreens.h"
#include "engine/Controls.h"
#include "engine/TextField.h"

#include <gmock/gmock.h>

#include <chrono>

namespace hg {
namespace {

using enum ESaveNumType;
using testing::ElementsAre;
using Manner = ActivityServer::Manner;

// Says yes to each kind of question in one body. If a spoiled copy were believed, the festival
// would open, the spin would be allowed and the code would pay 1000 Food.
constexpr char kYesToAll[] = R"({"ActivityEnabled": 1, "UserEnabled": -1, "status": "1", "code": "2,1000"})";

class Activity : public FestivalFixture {
protected:
    void Redeem(std::string_view code)
    {
        Tap("Input");
        Type(code);
        Tap("Button_Confirm");
    }

    // Six of the seven exchanges, all under way at once, from the festival's wheel.
    void SendAllButPhoneCredit()
    {
        // Closed beforehand, so that an accepted answer to CheckOnlineActivity would show as a
        // change.
        g_ActivityOpen = false;
        Give(HolidayScore, 500);
        // Opened directly, because going through the hub would first send a request of its own.
        OpenFestivalGambleUI();
        Wait(kEntrance);
        // Must come before the first exchange, or an early answer could take effect before
        // ExpectNoEffect starts counting.
        HoldHttp(true);
        Tap("Button_Get");
        CheckOnlineActivity();
        checkActivityGamble();
        checkActivityRedeemCode();
        RedeemCodeItem("code");
        CallOnlineService("1", "2");
    }

    void SendPhoneCredit()
    {
        ExchangeOnlineItem(1, 100);
        Tap("DialogBox/Input");
        Type("1");
        Tap("Button_Center");
    }

    // Expects the state that SendAllButPhoneCredit leaves: 500 points, a closed festival and the
    // wheel open.
    void ExpectNoEffect(const char* what)
    {
        SCOPED_TRACE(what);
        // The held answers are let go inside the measured call, so whatever they grant is counted.
        const Counts gains = Gains([&] {
            HoldHttp(false);
            Tick();
        });
        EXPECT_EQ(gains, Counts{});
        EXPECT_EQ(Record::GetInstance().GetData(HolidayScore), 500);
        EXPECT_FALSE(g_ActivityOpen);
        ASSERT_TRUE(GsMgr_IsExistUI(kFestivalWheelName));
        // A spin that came to nothing must hand its button back, or the wheel would be stuck.
        EXPECT_TRUE(As<Button>(Find("Button_Get"))->IsEnabled());
        // These failures are silent. The two messages belong to answers that arrive whole and say
        // no, such as a UserEnabled of 0.
        EXPECT_FALSE(Shows("活动尚未开启") || Shows("兑换码无效"));
    }
};

TEST_F(Activity, SendsTheSevenBodiesAndKeepsPrivateValuesOutOfTheLog)
{
    options.phone = true;
    // The parts are divided by "^"; the first three return in the bodies below as IMEI, IMSI and
    // MAC.
    options.deviceInfo = "dev-4711^sub-0815^mac-2342^our^false^0";
    options.settings.channelId = "77";
    StartOnMainMenu();
    Give(HolidayScore, 500);
    Visit("Btn_Code");
    // The answer repeats the device id, so the log has to be clear of it for answers as well as
    // for requests.
    server.Answer({R"({"status": "0", "echo": "dev-4711"})"});
    Redeem("OPEN-SESAME");
    Visit("Btn_Gambling");
    // Level 3 is the fourth place in the wheel's table, which is why the exchange below carries
    // AwardID 4 and not 3.
    RigWheel(3);
    Tap("Button_Get");
    Wait(kTurn);
    DismissReward();
    server.Answer({R"({"PhoneNum": "13800138000"})"});
    Tap("DialogBox/Input");
    // Twelve digits go in and eleven are sent.
    Type("138001380009");
    Tap("Button_Center");
    EXPECT_TRUE(Shows("领取请求发送完成！"));
    // Not JSON at all, yet the phone number in it must still be kept out of the log.
    server.Answer({"thanks, 5550199"});
    // Quotes, a backslash, a percent sign and a line break: the body must carry them escaped and
    // otherwise unchanged.
    CallOnlineService("5550199", "\"bees\"\\ 100%s\n{}");
    Tick();
    EXPECT_TRUE(Shows("你的问题已经提交成功,\n稍后会有客服和你联系!"));

    const std::string ids = R"({"IMEI":"dev-4711","IMSI":"sub-0815",)";
    const std::string device = ids + R"("MAC":"mac-2342","versionCode":"182","channelid":"77","ActivityType":)";
    const std::string award = "/act/award.php?act=";
    // Whole strings are compared in order, so the order of the keys inside a body counts too. The
    // requests with a userType come from tapping the hub's entries.
    EXPECT_THAT(
        server.TakeRequests(),
        ElementsAre(
            award + "status " + device + R"("ZhuanPan"})", award + "status " + device + R"("DuiHuan","userType":2})",
            award + "getCode " + ids + R"("awardCode":"OPEN-SESAME","versionCode":"182","channelid":"77"})",
            award + "status " + device + R"("ZhuanPan","userType":2})", award + "click " + device + R"("ZhuanPan"})",
            award + "exchange " + device +
                R"("ZhuanPan","AwardID":4,"PhoneNum":"13800138000","UserName":"xxx","Address":"xxxx"})",
            "/complain/index.php " + ids +
                R"("MAC":"mac-2342","phone":"5550199","channelid":"77","content":"\"bees\"\\ 100%s\n{}"})"));
    // Shows that answers are logged at all; otherwise the missing secrets would prove nothing.
    EXPECT_TRUE(Logged("ExchangeOnlineItem response:"));
    for (const char* secret : {"dev-4711", "sub-0815", "mac-2342", "OPEN-SESAME", "13800138000", "5550199", "bees"})
        EXPECT_FALSE(Logged(secret)) << secret;
}

TEST_F(Activity, AnAnswerThatEchoesWhatThePlayerTypedIsLoggedWithoutIt)
{
    StartOnMainMenu();
    Visit("Btn_Code");
    // A quote and a backslash make the code look different once it is written as JSON, so blanking
    // just the typed form would leave the escaped one behind.
    const std::string code = R"(芝麻"开门\7)";
    Tap("Input");
    Type(code);
    struct Row {
        Json answer;
        const char* logged;
    };
    // The code turns up as a value, inside a nested list, twice within a longer sentence and as a
    // key.
    const Row rows[]{
        {Json::Object({{"status", "0"}, {"echo", code}}), R"({"status":"0","echo":"***"})"},
        {Json::Object({{"status", "0"}, {"result", Json::Object({{"codes", Json::Array({"A", code})}})}}),
         R"({"status":"0","result":{"codes":["A","***"]}})"},
        {Json::Object({{"status", "0"}, {"msg", "兑换码" + code + "已被" + code + "使用"}}),
         R"({"status":"0","msg":"兑换码***已被***使用"})"},
        {Json::Object({{code, false}}), R"({"***":false})"},
    };
    for (const auto& [answer, logged] : rows) {
        server.Answer({answer.Dump()});
        Tap("Button_Confirm");
        EXPECT_TRUE(Logged(std::string("response:") + logged)) << logged;
    }
    // Both things the player typed stand in one string, and each is replaced by itself, giving
    // "*** ***".
    const Json said = Json::Object({{"said", "你说: 13800138000 \"蜜\" 丢了"}});
    server.Answer({Json::Object({{"ticket", said}}).Dump()});
    CallOnlineService("13800138000", "\"蜜\" 丢了");
    Tick();
    EXPECT_TRUE(Logged(R"(response:{"ticket":{"said":"你说: *** ***"}})"));
    for (const std::string& secret : {code, Json(code).Dump(), std::string("芝麻"), std::string("13800138000")})
        EXPECT_FALSE(Logged(secret)) << secret;
}

TEST_F(Activity, BadAnswersTakeNothingAndGrantNothing)
{
    StartOnMainMenu();
    // Several rows deliver the same welcome body in a bad way, so the delivery alone must be the
    // reason to reject it. "huge" is valid JSON followed by 2,097,152 blanks.
    const std::pair<const char*, ActivityServer::Reply> answers[]{
        {"empty", {""}},
        {"cut short", {kYesToAll, 200, Manner::CutShort}},
        {"huge", {kYesToAll + std::string(2 << 20, ' ')}},
        {"status 500", {kYesToAll, 500}},
        {"moved", {kYesToAll, 302}},
        {"refused", {}},
    };
    for (const auto& [what, reply] : answers) {
        server.Answer(reply);
        // Stop cannot be undone, so this row has to remain the last.
        if (std::string_view(what) == "refused")
            server.Stop();
        SendAllButPhoneCredit();
        ExpectNoEffect(what);
        SendPhoneCredit();
        EXPECT_FALSE(Shows("提交成功") || Shows("发送完成")) << what;
    }
}

TEST_F(Activity, AnAnswerThatIsNoJsonObjectOpensNothingAndGrantsNothing)
{
    StartOnMainMenu();
    // A web page, a list, an object without its closing brace, and bytes that are not UTF-8.
    for (const char* text : {"<html>ok</html>", "[1]", R"({"ActivityEnabled": 1)", "\xff\xfe"}) {
        server.Answer({text});
        SendAllButPhoneCredit();
        ExpectNoEffect(text);
    }
}

TEST_F(Activity, ASilentServiceStallsNoFrameAndIsGivenUpAfterTenSeconds)
{
    using Watch = std::chrono::steady_clock;
    using namespace std::chrono_literals;
    StartOnMainMenu();
    // The server sits on this answer for up to thirty seconds, so it is the game that ends the
    // exchange.
    server.Answer({kYesToAll, 200, Manner::Slow});
    const auto start = Watch::now();
    SendAllButPhoneCredit();
    Wait(1);
    // Measured on the real clock: a second of play with six requests pending must not wait for the
    // service.
    EXPECT_LT(Watch::now() - start, 5s);
    ExpectNoEffect("slow");
    // Guards against giving up too early; a slow service is allowed at least nine seconds.
    EXPECT_GT(Watch::now() - start, 9s);
}

TEST_F(Activity, AnythingButFalseOrNothingTurnsTheFestivalOn)
{
    Start();
    for (auto [value, on] :
         {std::pair{"0", true}, {R"("no")", true}, {"true", true}, {"false", false}, {"null", false}}) {
        // Reset for each row, since an earlier one may have turned it on.
        g_ActivityOpen = false;
        // The value is pasted in as raw JSON, so 0 is a number and "no" a string. Both turn the
        // festival on, as only false and null do not.
        server.Answer({std::string(R"({"ActivityEnabled": )") + value + "}"});
        CheckOnlineActivity();
        Tick();
        EXPECT_EQ(g_ActivityOpen, on) << value;
    }
}

TEST_F(Activity, WithoutAHostTheFestivalStaysClosed)
{
    // Overrides the host that the fixture's constructor has set, and has to happen before the game
    // starts.
    options.settings.activityHost = "";
    StartOnMainMenu();
    EXPECT_FALSE(IsShown("Button_Festival"));
    EXPECT_FALSE(Logged("POST"));
}

TEST_F(Activity, AHubEntryAsksOnceAndShowsARefusal)
{
    StartOnMainMenu();
    Open("Button_Festival");
    // Drops the requests made on the way here, so that the count below covers the two taps alone.
    server.TakeRequests();
    // A sound object that grants nothing counts as a refusal, and unlike a broken answer it is
    // shown to the player.
    server.Answer({"{}"});
    Tap("Btn_Gambling");
    Tap("Btn_Gambling");
    EXPECT_TRUE(Shows("活动尚未开启"));
    EXPECT_EQ(server.TakeRequests().size(), 1);
}

TEST_F(Activity, LateAnswersAreDroppedOnceTheirPopupIsGoneButACodeStillPays)
{
    StartOnMainMenu();
    server.Answer({kYesToAll});
    SendAllButPhoneCredit();
    // Closes the wheel that asked. The one opened next is another pop-up, and the old spin's
    // answer must not turn it or charge for it.
    Press(Key::Back);
    OpenFestivalGambleUI();
    const NodePtr reopened = GsMgr_GetTipUI();
    HoldHttp(false);
    // The 1000 Food come from the code "2,1000", which pays without needing its pop-up. The wait
    // is long enough for a wrongly started spin to finish.
    EXPECT_EQ(Gains([&] { Wait(kTurn); }), (Counts{{Food, 1000}}));
    EXPECT_EQ(GsMgr_GetTipUI(), reopened);
    EXPECT_EQ(Record::GetInstance().GetData(HolidayScore), 500);
}

TEST_F(Activity, ACodeGrantsItsSoundPiecesAsOneGift)
{
    StartOnMainMenu();
    Visit("Btn_Code");
    struct Row {
        const char* code;
        Counts gains;
        const char* reward;
    };
    // Pieces are split at "|" and each is a kind and a count. Empty parts are skipped, so "3,,7"
    // reads as 3 and 7. In the third row 4294967298 is 2^32 + 2 and would become kind 2 if cut to
    // 32 bits; just "5,1" counts there. The last row takes 999999999 and rejects 1000000000,
    // blanks, plus signs and third values.
    const Row codes[]{
        {"2,1000|5,3", {{Food, 1000}, {Honey, 3}}, "礼包领取成功！×1000×3"},
        {"|3,,7||4,2|11,1|7,2|", {{Diamond, 7}, {Tili, 2}, {Relive, 1}, {LevelBuff4, 2}}, "礼包领取成功！×7×2×1"},
        {"2,-5|2,1.5|2,1e30|2,nan|2|x,1|2.5,1|4294967298,1|99,1|5,1", {{Honey, 1}}, "礼包领取成功！×1"},
        {"2,1e9|2,1000000000|2,5,6|2, 7|2,7 |+2,7|0,7|14,1|2,0|2,999999999",
         {{Food, 999'999'999}},
         "礼包领取成功！×999999999"},
    };
    for (const auto& [code, gains, reward] : codes) {
        Give(Food, 0);
        server.Answer({Json::Object({{"status", "1"}, {"code", code}}).Dump()});
        EXPECT_EQ(Gains([&] { Redeem("A"); }), gains) << code;
        EXPECT_EQ(TextOf("Reward"), reward) << code;
        DismissReward();
    }
    // Nothing to grant is no gift: an empty pop-up would say that something was.
    for (const char* answer : {R"({"status": 1, "code": "2,1000"})", R"({"status": "1"})",
                               R"({"status": "1", "code": 2})", R"({"status": "1", "code": "2,1e9|2, 7|2,5,6"})"}) {
        // The status must be the string "1" and the code a string as well. The last answer has the
        // right shape but not one acceptable piece.
        server.Answer({answer});
        EXPECT_EQ(Gains([&] { Redeem(std::string(300, 'B')); }), Counts{}) << answer;
        EXPECT_TRUE(Shows("兑换码无效")) << answer;
        EXPECT_FALSE(IsShown("Reward")) << answer;
        // Lets the message run out, so that the next row cannot pass on an old one.
        Wait(3);
    }
    // The 300 letters were cut to the field's limit of 250.
    EXPECT_EQ(As<TextField>(Find("Input"))->Text().size(), 250);
}

TEST_F(Activity, OddsGoByLevelAndUnsoundOnesAreSkipped)
{
    StartOnMainMenu();
    Give(HolidayScore, 500);
    Visit("Btn_Gambling");
    // The list goes by level, the table by place on the wheel: 7 lands first, 2.5 seventh and 0
    // fourth. The negative number, the string and the null are passed over, and their places stay
    // at 1 like those of the two levels not listed.
    server.Answer({R"({"UserEnabled": -1, "Probability": [7, 2.5, 0, -1, "9", null]})"});
    Tap("Button_Get");
    std::vector<double> chances;
    for (const WheelPrize& prize : Festival_GambleConfig)
        chances.push_back(prize.chance);
    EXPECT_THAT(chances, ElementsAre(7, 1, 1, 0, 1, 1, 2.5, 1));
}

} // namespace
} // namespace hg
