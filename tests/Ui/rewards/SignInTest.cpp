/*
 * Claims the sign-in rewards under a clock that the tests move, and checks the marker round the
 * due card. The screen greets the player on entering the main menu while a reward is due, and
 * Button_Sign opens it by hand. What is paid depends on the claims stored so far and on the clock,
 * so the order of claims and day changes is part of each test.
 */
#include "Ui/rewards/RewardsFixture.h"

#include "Ui/rewards/RegisterUI.h"
#include "engine/Director.h"

namespace hg {
namespace {

using enum ESaveNumType;
using SignIn = RewardsFixture;

TEST_F(SignIn, PaysEachDayOnceInOrderHoweverManyAreMissedAndThenStartsAgain)
{
    const std::pair<Counts, const char*> days[]{
        {{{LevelBuff1, 1}}, "攻击剑 +1"},   {{{Honey, 1}}, "蜂蜜 +1"},        {{{Relive, 1}}, "复活心 +1"},
        {{{Food, 1000}}, "小熊蛋糕 +1000"}, {{{LevelBuff4, 4}}, "移动鞋 +4"}, {{{Honey, 2}}, "蜂蜜 +2"},
        {{{Diamond, 100}}, "钻石 +100"},
    };
    Start();
    for (int day = 1; const auto& [gains, text] : days) {
        const std::string card = "Day" + std::to_string(day);
        EnterMainMenu();
        EXPECT_TRUE(IsShown(card + "/Highlight"));
        EXPECT_FALSE(IsShown(card + "/Tick"));
        EXPECT_EQ(GainsOfTap("Button_Get"), gains) << day;
        EXPECT_EQ(TextOf("Reward"), text);
        DismissReward();
        // Leaves before the clock moves, so the claim after the loop falls on the same day as the
        // seventh and already pays the first reward of round two.
        if (day == 7)
            break;
        EXPECT_TRUE(IsShown(card + "/Tick") && IsShown(card + "/Highlight"));
        EXPECT_EQ(GainsOfTap("Button_Get"), Counts{}) << day;
        EnterMainMenu();
        EXPECT_FALSE(GsMgr_GetTipUI());
        // The gap grows with the round, from one day after the first claim to six after the sixth,
        // yet the next card is always the one that follows.
        PassDays(day++);
    }
    EXPECT_EQ(Do("record")["record"]["m_Register"]["loop"], Json(2));
    EXPECT_EQ(GainsOfTap("Button_Get"), days[0].first);
    EXPECT_TRUE(RegisterUI::IsTodayRegister());
}

TEST_F(SignIn, AClockSetBackPaysNothingButTheVeryFirstReward)
{
    StartOnMainMenu();
    // Nothing has been claimed yet, so the first reward is paid even three days back, though no
    // card is highlighted.
    PassDays(-3);
    Open("Button_Sign");
    EXPECT_FALSE(IsShown("Highlight"));
    EXPECT_EQ(GainsOfTap("Button_Get"), (Counts{{LevelBuff1, 1}}));
    DismissReward();
    Open("Button_Close");
    EXPECT_FALSE(GsMgr_GetTipUI());

    PassDays(1);
    Open("Button_Sign");
    // Now a claim is stored, and a date before it counts as already taken. 400 days always reach
    // back into an earlier year.
    PassDays(-400);
    EXPECT_EQ(GainsOfTap("Button_Get"), Counts{});
    EXPECT_TRUE(Shows(" 今日已获取 "));
}

TEST_F(SignIn, TwoStarsRunClockwiseRoundTheDueCard)
{
    constexpr double kRadius = 15;
    constexpr double kSpeed = 300;
    Start();
    EnterMainMenu();
    const NodePtr card = Find("Day1");
    std::vector<NodePtr> stars;
    for (const NodePtr& child : card->Children())
        for (const NodePtr& part : child->Children())
            if (part->Summary().picture.ends_with("star_ui.png"))
                stars.push_back(part);
    ASSERT_EQ(stars.size(), 2U);
    // Going through the screen and back into the card's space gives a place relative to the card's
    // centre, whatever nodes lie between.
    const auto place = [&](const Node& star) {
        return card->FromScreen(star.ToScreen(star.Center())) - card->Center();
    };
    for (const NodePtr& star : stars) {
        Vec2 before = place(*star);
        double way = 0;
        for (int tick = 0; tick < kTicksPerSecond; ++tick) {
            Tick();
            const Vec2 now = place(*star);
            // The distance from a core of 100 by 140, zero along an axis that lies within it. (65,
            // 0) gives (15, 0) and the corner point (59, 82) gives (9, 12), both of length 15, so
            // the path is a rectangle with rounded corners.
            const Vec2 outside{std::max(std::abs(now.x) - 50, 0.0), std::max(std::abs(now.y) - 70, 0.0)};
            ASSERT_NEAR(outside.Length(), kRadius, 0.01) << tick;
            // The cross product of two successive places is negative for a clockwise step: from
            // (0, 85) to (5, 85) it is -425.
            ASSERT_LE(before.x * now.y - before.y * now.x, 1e-9) << "clockwise, at tick " << tick;
            way += (now - before).Length();
            before = now;
        }
        // One second of ticks. Straight steps cut the round corners a little short, hence the
        // tolerance.
        EXPECT_NEAR(way, kSpeed, 3);
    }
}

} // namespace
} // namespace hg
