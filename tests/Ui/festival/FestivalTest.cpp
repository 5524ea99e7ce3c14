/*
 * Plays the festival's offers through the interface: rewards for online time, daily logins, medals
 * and a free gift, and in battle the medal drops and bonus points. The panel tests start on the
 * main menu and reach their panel through the hub; ClaimBy then taps, checks the reward's text and
 * returns what the save gained. The battle tests use the Arena fixture and set g_ActivityOpen
 * themselves.
 */
#include "Ui/festival/FestivalFixture.h"

#include "Campaign.h"
#include "Globals.h"
#include "OnlineTime.h"
#include "Ui/festival/FestivalUI.h"
#include "battle/Arena.h"

#include <algorithm>

namespace hg {
namespace {

using enum ESaveNumType;

class Festival : public FestivalFixture {
protected:
    Counts ClaimBy(std::string_view button, std::string_view rewardText)
    {
        Counts gains = GainsOfTap(button);
        EXPECT_EQ(TextOf("Reward"), rewardText);
        // The reward has to go before the next tap can reach the panel beneath it.
        DismissReward();
        return gains;
    }

    // The panel is opened with exactly this much time on the clock.
    void VisitOnlineAt(int seconds)
    {
        // Needs the hub or one of its panels open, since Back leaves it before the hub is opened
        // afresh.
        Press(Key::Back);
        Open("Button_Festival");
        Record& record = Record::GetInstance();
        // SetOnlineTime adds to the stored time, hence the difference: going from 600 to 3600
        // passes 3000, and going back passes a negative number.
        record.SetOnlineTime(seconds - record.GetOnlineTime());
        g_OnlineTime = 0;
        Open("Btn_Online");
    }
};

TEST_F(Festival, OnlineTimeCountsDownToEachReward)
{
    StartOnMainMenu();
    Open("Button_Festival");
    struct Moment {
        int seconds;
        const char* minutes;
        double percent;
    };
    // Minutes are rounded up: at 299 seconds one second is missing and "1" is shown. At 720 the
    // next reward is due at 1800, and 1080 seconds make 18 minutes. The bar starts at 4 percent
    // instead of empty.
    for (const Moment& moment :
         {Moment{0, "5", 4}, {299, "1", 12.458}, {300, "5", 12.5}, {720, "18", 40}, {3600, "0", 100}}) {
        VisitOnlineAt(moment.seconds);
        EXPECT_EQ(TextOf("Decp/1"), moment.minutes);
        EXPECT_NEAR(*Find("onlineUI/ProgressBar")->Summary().percent, moment.percent, 0.001);
    }
}

TEST_F(Festival, OnlineRewardsPayOnceADayWhenTheirTimeIsReached)
{
    StartOnMainMenu();
    Open("Button_Festival");
    VisitOnlineAt(600);
    // Ten minutes are enough for the second card but not for the third, which must pay nothing
    // yet.
    EXPECT_EQ(GainsOfTap("Card3/Button_Get"), Counts{});
    EXPECT_EQ(ClaimBy("Card2/Button_Get", "蜂蜜x1"), (Counts{{Honey, 1}}));
    EXPECT_EQ(GainsOfTap("Card2/Button_Get"), Counts{});
    VisitOnlineAt(3600);
    // The first card was passed over earlier and is still there to claim; the order of claiming is
    // free.
    EXPECT_EQ(ClaimBy("Card1/Button_Get", "蛋糕x200"), (Counts{{Food, 200}}));
    EXPECT_EQ(ClaimBy("Card3/Button_Get", "复活心x1"), (Counts{{Relive, 1}}));
    // The closing message has to wait for the fourth card.
    EXPECT_FALSE(Shows("今日奖励已全部领取"));
    EXPECT_EQ(ClaimBy("Card4/Button_Get", "钻石x10"), (Counts{{Diamond, 10}}));
    EXPECT_TRUE(Shows("今日奖励已全部领取！请明天再来哦！"));

    PassDays(1);
    // The first opening on a new day starts the clock again: an hour was set, yet five minutes are
    // still to go. That is why the time is set a second time below.
    VisitOnlineAt(3600);
    EXPECT_EQ(TextOf("Decp/1"), "5");
    VisitOnlineAt(300);
    EXPECT_EQ(ClaimBy("Card1/Button_Get", "蛋糕x200"), (Counts{{Food, 200}}));
}

TEST_F(Festival, LoginAwardsPayOnceADayAndTheLastRepeats)
{
    // The third day gives a hero instead of goods, so its gains are empty. The last two rows are
    // equal because the award after the seventh day repeats.
    const std::pair<Counts, const char*> days[]{
        {{{Food, 300}}, "小熊蛋糕 +300"},
        {{{Honey, 2}}, "蜂蜜 +2"},
        {{}, "“大吼”领取成功!"},
        {{{Diamond, 200}}, "钻石 +200"},
        {{{Honey, 5}}, "蜂蜜 +5"},
        {{{Relive, 5}}, "复活心 +5"},
        {{{Honey, 20}, {Relive, 14}, {Food, 10000}}, "礼包领取成功！×20×14×10000"},
        {{{Food, 1000}}, "小熊蛋糕 +1000"},
        {{{Food, 1000}}, "小熊蛋糕 +1000"},
    };
    StartOnMainMenu();
    for (const auto& [gains, text] : days) {
        Visit("Btn_Daily");
        EXPECT_EQ(ClaimBy("Button_Get", text), gains);
        EXPECT_EQ(GainsOfTap("Button_Get"), Counts{});
        // Skips a day between claims, which must not set the series back.
        PassDays(2);
    }
    // Nine claims were made, but the count stops at 7.
    EXPECT_EQ(Record::GetInstance().GetNumberData(), 7);
    EXPECT_EQ(Record::GetInstance().GetUseTower(), "Bear2");
    EXPECT_EQ(TextOf("Day3/Amount"), "“Hubbin”");
}

TEST_F(Festival, TheMainMenuStopsSellingAHeroWhoWasGiven)
{
    StartOnMainMenu();
    // Two days count as claimed, so the next award is the third, the hero.
    Record::GetInstance().AddNumberData(2);
    PassDays(1);
    AddHeroMode("Bear2");
    // Makes sure the offer was there, so that its absence at the end is due to the award.
    ASSERT_TRUE(IsShown("Button_HeroBuy"));
    Visit("Btn_Daily");
    Tap("Button_Get");
    EXPECT_FALSE(IsShown("Button_HeroBuy"));
}

TEST_F(Festival, AHeroWhoWasGivenIsStillInUseOnTheMap)
{
    StartOnMainMenu();
    Record::GetInstance().AddNumberData(2);
    PassDays(1);
    Visit("Btn_Daily");
    ClaimBy("Button_Get", "“大吼”领取成功!");
    Press(Key::Back);
    Tap("Button_EnterGame");
    EXPECT_TRUE(IsShown("Level1"));
    // Going on to the map must not put another hero in use.
    EXPECT_EQ(Record::GetInstance().GetUseTower(), "Bear2");
}

TEST_F(Festival, APlayerWhoBoughtTheHeroGetsHeartsInstead)
{
    StartOnMainMenu();
    // The hero is owned before the third day comes, so both the panel and the award switch to two
    // hearts.
    Record::GetInstance().AddHero("Bear2");
    Record::GetInstance().AddNumberData(2);
    PassDays(1);
    Visit("Btn_Daily");
    EXPECT_EQ(TextOf("Day3"), "第3天×2复活心");
    EXPECT_EQ(ClaimBy("Button_Get", "复活心 +2"), (Counts{{Relive, 2}}));
}

TEST_F(Festival, MedalsBuyWhatEachRowShowsWhileTheyLast)
{
    StartOnMainMenu();
    // Exactly enough for one purchase from each row. After three of them 10 medals remain, half of
    // the 20 that row two asks, and row four takes those.
    Give(HolidayItem1, 75);
    Visit("Btn_Collect");
    EXPECT_EQ(ClaimBy("Panel_1/Button", "钻石×100"), (Counts{{Diamond, 100}}));
    EXPECT_EQ(ClaimBy("Panel_2/Button", "小熊蛋糕×1000"), (Counts{{Food, 1000}}));
    EXPECT_EQ(GainsOfTap("Panel_1/Button"), Counts{});
    EXPECT_EQ(ClaimBy("Panel_3/Button", "复活心×1"), (Counts{{Relive, 1}}));
    EXPECT_EQ(TextOf("Panel_2/Medals"), "10/20");
    EXPECT_EQ(Find("Panel_2/ProgressBar")->Summary().percent, 50);
    EXPECT_EQ(ClaimBy("Panel_4/Button", "蜂蜜×1"), (Counts{{Honey, 1}}));
    EXPECT_EQ(Record::GetInstance().GetData(HolidayItem1), 0);
}

TEST_F(Festival, TheFreeGiftIsGivenOnce)
{
    StartOnMainMenu();
    Visit("Btn_Gift");
    EXPECT_EQ(TextOf("Descp"), "×3×2×1000");
    EXPECT_EQ(ClaimBy("Button_Buy", "礼包领取成功！×3×2×1000"), (Counts{{Honey, 3}, {Relive, 2}, {Food, 1000}}));
    // With the gift already taken, the entry gives a message and the hub stays open.
    Visit("Btn_Gift");
    EXPECT_TRUE(Shows("你已经领取过该礼包！"));
    EXPECT_TRUE(GsMgr_IsExistUI("Festival_Activity"));
}

using FestivalBattle = Arena;

TEST_F(FestivalBattle, AboutOneDeathInFortyDropsAMedalWhileTheFestivalRuns)
{
    Enter();
    // Counts the medals lying in the arena, not just new ones. The first call leaves none, so the
    // second count belongs to its own 8000 deaths.
    const auto medalsAfter = [](int deaths) {
        for (int i = 0; i < deaths; ++i)
            FestivalGiftDrop({315, 315});
        return std::ranges::count(FruitTypes(), "FestivalGift1");
    };
    EXPECT_EQ(medalsAfter(1000), 0);
    g_ActivityOpen = true;
    // One in forty of 8000 is 200. The margin of 45 is about three standard deviations, wide
    // enough for chance.
    EXPECT_NEAR(medalsAfter(8000), 203, 45);
}

TEST_F(FestivalBattle, ALevelPaysPointsForItsFirstFestivalWinInEachMode)
{
    struct Win {
        bool festival;
        EDupType mode;
        int points;
        const char* line;
    };
    // The rows share one save, so the points add up. A win outside the festival does not use up
    // the bonus, a repeat leaves the total at 200, and Hard mode pays its own 200 on top.
    const Win wins[]{
        {false, EDupType::Normal, 0, ""},
        {true, EDupType::Normal, 200, "(活动)首次通关奖励：×200"},
        {true, EDupType::Normal, 200, "首次通关奖励：×200(已领取)"},
        {true, EDupType::Hard, 400, "(活动)首次通关奖励：×200"},
    };
    for (const Win& win : wins) {
        g_ActivityOpen = win.festival;
        Enter("", 1, win.mode);
        Battle().SetResult(EResult::Win);
        ASSERT_TRUE(WaitUntil([] { return GsMgr_GetResultTipUI() != nullptr; }));
        EXPECT_EQ(Save().GetData(HolidayScore), win.points);
        Wait(5);
        // With no bonus line on the result screen the node is missing, which the first row expects
        // as empty text.
        EXPECT_EQ(Find("FestivalScore") ? TextOf("FestivalScore") : "", win.line);
    }
}

} // namespace
} // namespace hg
