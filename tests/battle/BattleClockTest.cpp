/*
 * Checks the battle's small calculations without starting a game: the clock's text, the star
 * limits and bar, and the weighted draw for boss counts.
 */
#include "battle/BattleClock.h"
#include "battle/BossLevel.h"
#include "core/Config.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

namespace hg {
namespace {

TEST(BattleClock, WritesMinutesAndSeconds)
{
    for (const auto& [seconds, text] : {std::pair{0, "00:00"}, {65, "01:05"}, {6000, "100:00"}})
        EXPECT_EQ(SencondToMinute(seconds), text);
}

TEST(BattleClock, StarLimitsNeedAnEntryForEveryMode)
{
    const auto three = ConfigNode::Parse(R"({"StarTime": [{}, {"Star2": 9, "Star3": 7}, {}]})", "level");
    EXPECT_EQ(StarLimitsOf(three, EDupType::Hard).Star3, 7);
    const auto one = ConfigNode::Parse(R"({"StarTime": [{"Star2": 9, "Star3": 7}]})", "level");
    // One entry does not cover all the modes, so even the first mode gets the default 100 and not
    // the 7 of its entry.
    EXPECT_EQ(StarLimitsOf(one, EDupType::Normal).Star3, 100);
}

TEST(BattleClock, StarBarPassesEachStarOnTime)
{
    // The last rows show the bar sinking by at most 0.5 a call: 20 becomes 19.5, but 19 stops at
    // its goal of 18.8.
    const struct {
        int seconds;
        double shown, expected;
    } cases[] = {{0, 0, 100},     {50, 0, 76.67},  {100, 0, 53.33}, {150, 0, 43.33},
                 {200, 34, 33.5}, {250, 20, 19.5}, {250, 19, 18.8}};
    for (const auto& row : cases)
        EXPECT_NEAR(StarBarPercent(row.seconds, {}, row.shown), row.expected, 0.01) << row.seconds;
}

TEST(BossCounts, SmallOnesAreLikelier)
{
    constexpr int kDraws = 6000;
    Random::Seed(1);
    int drawn[4] = {};
    for (int draw = 0; draw < kDraws; ++draw)
        ++drawn[Boss_GetRandomData(1, 3)];
    EXPECT_EQ(drawn[0], 0);
    // The weights are 3, 2 and 1 of 6, so 1 comes up in about 3000 draws and 3 in about 1000. The
    // seed makes the counts repeatable.
    EXPECT_NEAR(drawn[1], kDraws / 2.0, 150);
    EXPECT_NEAR(drawn[3], kDraws / 6.0, 150);
    EXPECT_EQ(Boss_GetRandomData(0, 0), 0);
    EXPECT_EQ(Boss_GetRandomData(2, 2), 2);
}

} // namespace
} // namespace hg
