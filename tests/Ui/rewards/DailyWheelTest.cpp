/*
 * Spins the prize wheel and compares what the save gains with what the pointer shows. The price is
 * taken at the tap and the prize is paid when the turn ends, so tests tell them apart by where
 * they start and stop measuring. Leaving the wheel early, by another screen or by quitting the
 * game, must neither lose the prize nor pay it twice.
 */
#include "Ui/rewards/RewardsFixture.h"

#include "Ui/rewards/GambleConfig.h"
#include "Ui/shop/ShopUI.h"

#include <set>

namespace hg {
namespace {

using enum ESaveNumType;

class DailyWheel : public RewardsFixture {
protected:
    void StartAtWheel()
    {
        StartOnMainMenu();
        Open("Button_Turntable");
    }

    static Counts PrizeAtPointer()
    {
        // Keyed by picture and label as AtPointer joins them. A pair that is not listed makes at()
        // throw, which fails the test.
        const std::map<std::string, Counts> prizes{
            {"popup1_pfengmi.png×2", {{Honey, 2}}},   {"popup1_pfengmi.png×5", {{Honey, 5}}},
            {"popup1_preborn.png×1", {{Relive, 1}}},  {"popup1_preborn.png×2", {{Relive, 2}}},
            {"icon_food.png×1000", {{Food, 1000}}},   {"icon_food.png×100", {{Food, 100}}},
            {"icon_diamond.png×20", {{Diamond, 20}}},
        };
        return prizes.at(AtPointer());
    }
};

TEST(WheelDraw, FollowsTheRunningSumOfTheChances)
{
    // Rows count from 1, and a draw takes the first row whose running sum reaches it: 40 still
    // falls in row 2, 41 already in row 3. Draw 1 passes over row 1.
    for (auto [draw, row] : {std::pair{1, 2}, {40, 2}, {41, 3}, {200, 7}, {201, 8}, {700, 8}})
        EXPECT_EQ(RowOfDraw(g_GambleConfig, draw), row) << draw;

    // The sums are 1, 1 and 2.5: a draw of 1 gives row 1 and a draw of 2 gives row 3, while row 2
    // adds nothing and cannot come up.
    const WheelPrize even[]{{.chance = 1}, {.chance = 0}, {.chance = 1.5}};
    std::set<std::optional<int>> drawn;
    for (int i = 0; i < 100; ++i)
        drawn.insert(DrawRow(even));
    EXPECT_EQ(drawn, (std::set<std::optional<int>>{1, 3}));
    // The chances sum to 0.9, which leaves no whole draw, so the result is empty.
    const WheelPrize belowOne[]{{.chance = 0.4}, {.chance = 0.5}};
    EXPECT_EQ(DrawRow(belowOne), std::nullopt);
}

TEST_F(DailyWheel, StopsOnThePrizeThatItGrantsSpinAfterSpin)
{
    StartAtWheel();
    // Covers the longest run: even 200 spins at 300 cakes take only 60000.
    Give(Food, 90000);
    std::set<Counts> won;
    for (int spin = 0; spin < 200 && won.size() < 7; ++spin) {
        Tap("Button_Get");
        // Measured after the tap, so the price is not mixed into the prize.
        const Counts gains = Gains([&] { Wait(kTurn); });
        ASSERT_EQ(gains, PrizeAtPointer()) << spin;
        EXPECT_TRUE(TextOf("Reward").ends_with("+" + std::to_string(gains.begin()->second)));
        won.insert(gains);
        DismissReward();
    }
    EXPECT_EQ(won.size(), 7);
}

TEST_F(DailyWheel, IsFreeOnceADayAndThenCostsCakes)
{
    StartAtWheel();
    const auto spin = [&] {
        // Measured without a wait, so it holds only the price; the prize follows during the turn.
        Counts price = GainsOfTap("Button_Get");
        Wait(kTurn);
        DismissReward();
        return price;
    };
    EXPECT_TRUE(IsShown("text_free"));
    EXPECT_EQ(spin(), Counts{});
    EXPECT_EQ(TextOf("cost/Image_17"), "300");
    Give(Food, 300);
    EXPECT_EQ(spin(), (Counts{{Food, -300}}));

    // One cake short: nothing is taken, and another screen stands in the wheel's place until it is
    // closed.
    Give(Food, 299);
    EXPECT_EQ(GainsOfTap("Button_Get", kTurn), Counts{});
    EXPECT_FALSE(GsMgr_IsExistUI("gambleUI"));
    Open("btn_close");
    EXPECT_EQ(TextOf("gambleUI/Cookies"), "299");

    Open("gambleUI/Button_Cookies");
    EXPECT_TRUE(ShopUI::IsOpen());
    // The day changes while the shop is open, so the wheel has to notice the free spin on its
    // return.
    PassDays(1);
    Open("btnclose");
    EXPECT_TRUE(IsShown("text_free"));
    EXPECT_EQ(spin(), Counts{});
}

TEST_F(DailyWheel, CannotBeLeftWhileItTurnsAndPaysOnceIfItGoesAnyway)
{
    StartAtWheel();
    Tap("Button_Get");
    EXPECT_EQ(GainsOfTap("Button_Get"), Counts{});
    Press(Key::Back);
    Tap("Button_Close");
    Tap("gambleUI/Button_Cookies");
    ASSERT_TRUE(GsMgr_IsExistUI("gambleUI"));

    const Counts prize = Gains([&] {
        // Opening the shop from code gets past the blocked buttons. The prize is paid at that
        // moment, and the rest of the turn must add nothing.
        ShopUI_Open();
        Tick();
    });
    EXPECT_EQ(prize.size(), 1);
    EXPECT_TRUE(IsShown("Reward"));
    EXPECT_EQ(Gains([&] { Wait(kTurn); }), Counts{});
    Press(Key::Back);
    EXPECT_FALSE(GsMgr_GetTipUI());
}

TEST_F(DailyWheel, PriceAndPrizeSurviveAnExitWhileItTurns)
{
    // All four kinds are empty before the turn ends, so the sum is the amount of the single prize.
    const auto held = [] {
        int64_t sum = 0;
        for (const ESaveNumType kind : {Food, Diamond, Honey, Relive})
            sum += Record::GetInstance().GetData(kind);
        return sum;
    };
    EarlierRun([&] {
        StartAtWheel();
        for (const ESaveNumType kind : {Diamond, Honey, Relive})
            Give(kind, 0);
        Give(Food, 300);
        // Marks today's free spin as used, so this spin has to cost the 300 cakes.
        Record::GetInstance().SetGamleTime(Clock::Epoch());
        Tap("Button_Get");
        Wait(2);
        // Two seconds into the turn the price is gone and the prize not yet paid. A refund after
        // the restart would add 300, which fits none of the amounts below.
        ASSERT_EQ(held(), 0);
        Quit();
    });
    StartAtWheel();
    EXPECT_TRUE((std::set<int64_t>{1, 2, 5, 20, 100, 1000}).contains(held())) << held();
    EXPECT_FALSE(IsShown("text_free"));
}

} // namespace
} // namespace hg
