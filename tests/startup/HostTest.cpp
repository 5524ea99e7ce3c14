/*
 * Checks both directions of the talk with the phone host. Texts with fields parted by `^` are
 * spread over globals by position, and bridge calls are recorded by a PhoneHost, whose replies the
 * tests can set.
 */
#include "Globals.h"
#include "LangBridge.h"
#include "playtest/PhoneHost.h"
#include "startup/HostTexts.h"

#include <gmock/gmock.h>

namespace hg {
namespace {

using Values = std::vector<HostValue>;

TEST(HostTexts, AnEmptyFieldMovesTheLaterOnesUp)
{
    // The empty first field is dropped, so "imei" becomes the first value instead of the second.
    ApplyDeviceInfo("^imei^imsi^mac^Korvi^true^1");
    EXPECT_EQ(g_DeviceId + g_subDeviceId + g_MacAddress + g_MediaCode, "imeiimsimacKorvi");
    EXPECT_TRUE(g_UseSdkExitUI && g_ShowActiveUI);
}

TEST(HostTexts, ControlFieldsLandInOrderAndMissingOnesChangeNothing)
{
    // After the channel, the first switch and the third to eighth land in the seven globals
    // checked below, in that order. The second, 1, is in none of them.
    EXPECT_EQ(ApplyControlText("Zelpa^0^1^0^1^0^1^0^1^400-100^1^77^200"), "1");
    EXPECT_EQ(ApplyControlText(""), std::nullopt);
    EXPECT_THAT((std::vector{g_IsShowInfo, g_IsGouMai, g_ShowActiveUI, g_ShowRequestBtn, g_ShowLevelRequestBtn,
                             g_ShowAGift, g_ShowBGift}),
                testing::ElementsAre(false, false, true, false, true, false, true));
    EXPECT_THAT((std::vector{g_MediaCode, g_LJGMInfo, g_ServiceTel, g_Channelid, g_VersionCode}),
                testing::ElementsAre("Zelpa", "立即获取", "400-100", "77", "200"));
    EXPECT_EQ(g_OperatorsType, 1);

    // "%s{}" stands where the carrier's 1 stood before. It is no number, so the type falls back to
    // 0.
    ApplyControlText("our^1^1^1^1^1^1^1^1^tel^%s{}");
    EXPECT_EQ(g_OperatorsType, 0);
}

TEST(HostBridge, SendsValuesInTheHostsOrder)
{
    const auto phone = std::make_shared<PhoneHost>();
    Host::Use(phone);
    LangBridge_DoPay("0042", "PayCallBack", true, false);
    LangBridge_LevelInfo(ELevelReport::Won, 12);
    // The flags true, false arrive as false, true, with one more true behind them.
    EXPECT_EQ(phone->Calls().at(0).values, (Values{"0042", "PayCallBack", false, true, true}));
    EXPECT_EQ(phone->Calls().at(1).values, (Values{"12", 3}));
}

TEST(HostBridge, AFailedOrEmptyAnswerGivesTheDefault)
{
    const auto phone = std::make_shared<PhoneHost>();
    Host::Use(phone);
    // A failed call that still carries a text, a success without a value, and a success with a
    // number instead of a text.
    for (const HostReply& reply : {HostReply{false, "Korvi"}, {true, std::nullopt}, {true, 7}}) {
        phone->SetReply("GetMediaCode", reply);
        EXPECT_EQ(LangBridge_GetMediaCode(), "our");
    }
}

} // namespace
} // namespace hg
