/*
 * Checks rules that need no screen, mostly as tables of inputs with the results they must give:
 * texts, numbers, angles, dates, rewards, prices and code that may run only once. The date tests
 * move the clock of the record fixture, and the tests of levels set the global g_Progress before
 * they ask.
 */
#include "Campaign.h"
#include "EquipConfig.h"
#include "Modules.h"
#include "shop/PayReturn.h"
#include "support/RecordFixture.h"
#include "util/Dates.h"
#include "util/Geometry.h"
#include "util/Numbers.h"
#include "util/Text.h"

namespace hg {
namespace {

using testing::ElementsAre;

TEST(Texts, SplittingDropsEmptyFields)
{
    EXPECT_THAT(Util::SplitString("", "^"), ElementsAre());
    EXPECT_THAT(Util::SplitString("^蜂蜜^^b^", "^"), ElementsAre("蜂蜜", "b"));
    // Only the comma cuts here, although the bar is given with it.
    EXPECT_THAT(Util::SplitString("a,b|c", ",|"), ElementsAre("a", "b|c"));
}

TEST(Texts, AreNeverFormats)
{
    // The first %d takes the number; the second one and the other marks stay as text.
    EXPECT_EQ(Util::FillNumber("%s%n{}消灭%d个%d", 1000), "%s%n{}消灭1000个%d");
    EXPECT_EQ(Util::ToNumber(" -2.5 "), -2.5);
    for (const char* text : {"", "12x", "nan", "1e999"})
        EXPECT_FALSE(Util::ToNumber(text)) << text;
}

TEST(Numbers, TruncateCountAndSeed)
{
    EXPECT_EQ(Util::ToInt(-2.5), -2);
    EXPECT_EQ(Util::ToInt(1e300), INT32_MAX);
    // Whole digits are counted, but 0.5 still counts one, while zero and negative numbers count
    // none.
    for (auto [number, digits] : {std::pair{0.0, 0}, {0.5, 1}, {9.9, 1}, {10, 2}, {-10, 0}})
        EXPECT_EQ(Util_GetNumberBit(number), digits) << number;
    // The last six digits are read backwards: 123456 gives 654321, and 123450 gives 054321, which
    // loses its leading zero.
    EXPECT_EQ(SeedFromTime(1'700'123'456), 654321u);
    EXPECT_EQ(SeedFromTime(1'700'123'450), 54321u);
}

TEST(Numbers, PlayersBeatenFollowTheStarTimesOfTheMode)
{
    const Json level = *Json::Parse(R"({"StarTime": [{"Star2": 2, "Star3": 1}, {"Star2": 200, "Star3": 100}]})");
    // Hard mode picks the second StarTime entry. Its Star3 time of 100 seconds gives 80 percent
    // and its Star2 time of 200 gives 50, with 65 half-way at 150.
    g_Progress.Hard = EDupType::Hard;
    for (auto [seconds, percent] : {std::pair{10, 99}, {75, 89}, {100, 80}, {150, 65}, {200, 50}, {300, 25}, {400, 1}})
        EXPECT_EQ(Util_GetRand(level, seconds), percent) << seconds;
    // A level without star times gives the lowest result, 1.
    EXPECT_EQ(Util_GetRand(Json::Object(), 0), 1);
}

TEST(Angles, GoRoundAnticlockwise)
{
    // Angles up to 315 degrees must come back as they went in, so the result runs on past half a
    // turn and does not become negative.
    for (int degrees = 0; degrees < 360; degrees += 45)
        EXPECT_NEAR(Util::GetAngle({}, CirleToRightangle(degrees, 3)), Radians(degrees), 1e-6) << degrees;
    EXPECT_EQ(Util::GetAngle({1, 1}, {1, 1}), 0);
}

using Dates = RecordFixture;

TEST_F(Dates, ADayChangesAtMidnight)
{
    // These days begin a year, a month and neither. The clock stands at the last second of each,
    // so a time 86,399 seconds back is still today and one a second earlier is not.
    for (const int64_t midnight : {1'767'225'600 /* 1 January */, 1'769'904'000 /* 1 February */, 1'769'990'400}) {
        clock.now = midnight + kSecondsPerDay - 1;
        EXPECT_TRUE(Util_IsChangeDay(midnight - 1));
        EXPECT_FALSE(Util_IsChangeDay(midnight));
    }
}

TEST_F(Dates, TextsCompareByYearFirst)
{
    // The month stands first in the text, so comparing it letter by letter would put December 2025
    // after January 2026.
    EXPECT_EQ(Util_ComperDate("12/31/25", "01/01/26"), EDateOrder::Earlier);
    EXPECT_EQ(Util_ComperDate("02/01/26", "01/31/26"), EDateOrder::Later);
    EXPECT_EQ(Util_ComperDate("03/07/26", Util_TodayText()), EDateOrder::Same);
    EXPECT_EQ(Util_ComperDate("", "03/07/26"), EDateOrder::Missing);
    EXPECT_EQ(Util_ComperDate("/", "03/07/26"), EDateOrder::Earlier);
}

TEST(Campaign, PaysEachStarOnce)
{
    ASSERT_TRUE(g_Progress.SelectLevel(24));
    const ChapterInfo& info = *FindChapterInfo(g_Progress.Chapter->Id);
    // Each row holds the best stars so far, the stars now and the pay. Going from 0 to 3 pays 200
    // and from 1 to 3 pays 150, so the first star is worth 50. Without a new star the pay is 52.
    for (auto [best, stars, cakes] : {std::tuple{0, 3, 200}, {1, 3, 150}, {3, 3, 52}, {2, 1, 52}})
        EXPECT_EQ(info.CakesForStars(EDupType::Normal, best, stars), cakes);
    EXPECT_STREQ(g_Progress.Level->Name, "24");
    EXPECT_FALSE(g_Progress.SelectLevel(55));
}

TEST(Heroes, SwitchToDiamondsAtTheirOwnLevel)
{
    // Weapon numbers don't follow the bears' numbers: Bear4 has Equip3 and Bear3 has Equip4.
    for (auto [type, level, price, weapon] :
         {std::tuple{"Bear2", 6, 600, "Equip2"}, {"Bear4", 6, 600, "Equip3"}, {"Bear3", 4, 600, "Equip4"}}) {
        const HeroRow& hero = *FindHero(type);
        EXPECT_EQ(hero.AtLevel(level - 1).moneyType, PackageType::Food) << type;
        EXPECT_EQ(hero.AtLevel(level).moneyType, PackageType::Diamond) << type;
        EXPECT_EQ(hero.AtLevel(level).lvlUpMoney, price) << type;
        EXPECT_EQ(Util_GetEquipTypeByTowerType(type), weapon);
    }
    EXPECT_EQ(Util_GetEquipTypeByTowerType("Bear5"), "Equip5");
}

TEST(Continuations, RunOnceAcrossCopies)
{
    int runs = 0;
    const PayReturnTable original([&] { ++runs; });
    // The temporary copy uses up the continuation for the original too.
    PayReturnTable(original).Run();
    original.Run();
    EXPECT_EQ(runs, 1);
}

TEST(Modules, LoadOnceAndReloadOnRequest)
{
    // Static, as the lambdas capture nothing and ReloadAll calls one of them after Load has
    // returned. The count of 2 shows that the second Load under the same name was not kept beside
    // the first.
    static int runs = 0;
    Load("Counter", [] { ++runs; });
    Load("Counter", [] { ++runs; });
    EXPECT_EQ(runs, 1);
    ReloadAll();
    EXPECT_EQ(runs, 2);
}

} // namespace
} // namespace hg
