/*
 * Checks the player's record: how it loads damaged documents, what it writes, and how counts,
 * level results, heroes, stamina and daily tasks change. Tests act on the fixture's record and
 * then look at its getters or at Saved(), the written JSON; a Load in between shows that a value
 * reached the file and not just memory. Time stands still until a test moves clock.now. Calls that
 * the record makes to its listener end up in the Witness, in the order in which they came.
 */
#include "Campaign.h"
#include "Globals.h"
#include "record/RecordListener.h"
#include "support/RecordFixture.h"
#include "util/Dates.h"

#include <fmt/format.h>

namespace hg {
namespace {

using testing::ElementsAre;
using enum ESaveNumType;
constexpr auto kFree = EDataGetType::Free;
constexpr auto kNormal = EDupType::Normal;

// Always draws the same two tasks, each with a target of 2.
struct Witness final : RecordListener {
    // Keeps order and repeats, so tests can see a key reported twice.
    std::vector<std::string> collected;
    std::vector<std::string> completed;
    int draws = 0;
    bool chaptersOpen = false;

    void OnCollected(const std::string& key, bool) override { collected.push_back(key); }
    // The draw is made by calling back into the record, which must therefore cope with changes
    // while it waits for its listener.
    void DrawDayTasks() override
    {
        ++draws;
        for (const char* key : {"day_3", "day_17"})
            Record::GetInstance().SetDayAchievementKey(key);
    }
    std::optional<int64_t> DayTaskTarget(const std::string&) override { return 2; }
    void OnDayTaskComplete(const std::string& key) override { completed.push_back(key); }
    bool IsChapterOpen(const ChapterEntry&) override { return chaptersOpen; }
};

struct RecordTest : RecordFixture {
    RecordTest() { record.SetListener(witness); }

    // Each win has two stars and takes 100 seconds, so four wins make eight stars.
    void Win(std::initializer_list<int> levels)
    {
        for (const int level : levels)
            record.OnLevelWin(kNormal, ChapterOfLevel(level), level, 2, 100);
    }

    Witness witness;
};

TEST_F(RecordTest, AFirstRunWritesTheDocumentedDefaults)
{
    record.Save();
    // The whole document is compared, so a key added to or dropped from the save shows up here.
    // This works because the stamina time and the register day come from the test's fixed clock.
    EXPECT_EQ(Saved(), Json::Parse(R"({
        "m_AlreadyLogin": 0, "m_EggsNum": 0, "m_FirstSkill": 0, "m_FreeReliveNum": 1, "m_HasGetGift": 0,
        "m_IsBuyFirstGift": 0, "m_IsBuyLevelGift": 0, "m_IsBuyOnLineGift": 0, "m_IsBuyRegister": 0,
        "m_IsClickOutPass": 0, "m_IsDelTili": 0, "m_IsFirstGame": 0, "m_IsFirstRestart": 0, "m_RestartNumber": 1,
        "m_isEnableMusic": 1, "m_isEnableSoundEffect": 1, "m_Chapters": [{}, {}],
        "m_ShiPing": {"m_GetShiPing": [], "m_ExchangeShiPing": {}}, "m_SkillData": {}, "m_NumData": {},
        "m_StarLingQu": {}, "m_Hero": {}, "m_Equip": {}, "m_Tree": {"life": 5, "lvl": 1},
        "m_Tili": {"m_NoDelTili": 0, "m_TiliChangeTime": 1772884800},
        "m_Register": {"loop": 1, "numberDay": 0, "registerDay": "03/07/26"},
        "m_AuthorityRestart": {"endDate": 0, "isBuyRestart": 0, "startDate": 0}, "m_SetTowerIntr": {}, "m_Eggs": {},
        "m_WeekGift": {"getTime": 0, "numberDay": 0}, "m_LogData": {}, "m_AchievementData": {}})"));
}

TEST_F(RecordTest, LoadingMendsBadKeysAndKeepsGoodAndUnknownOnes)
{
    // One load with many kinds of damage: wrong types, numbers out of range, and keys that the
    // record does not know. Each must be mended by itself without costing its neighbours their
    // values.
    LoadText(R"({"future": [1, {"a": 2}], "m_isEnableMusic": "no", "m_Tutorial": 7, "m_GlobalTutorial": [3, "Build"],
        "m_Tree": {"lvl": 1e30, "life": -3, "moss": true}, "m_SkillData": {"Bear1": -4, "Bear2": 3},
        "m_NumData": {"data3": 7, "data4": -700, "data7": 0, "data8": -14},
        "m_Hero": {"Bear9": {"isUse": 1}, "Bear2": []},
        "m_Chapters": [{"1": {"1": {"Star": 99}, "2": "x", "3": {"Star": 2}}}]})");

    EXPECT_TRUE(record.GetEnableMusic());
    // The two parts add up to 7 - 700, which is below nothing and so reads as 0.
    EXPECT_EQ(record.GetData(Food), 0);
    EXPECT_EQ(record.GetTili(), 3);
    // The 3 in the list is passed over, and the name beside it still counts.
    EXPECT_TRUE(record.TutorialHasFinished("Build", true));
    EXPECT_EQ(record.GetSkillLvl("Bear1"), 1);
    EXPECT_EQ(record.GetSkillLvl("Bear2"), 3);
    EXPECT_FALSE(record.IsBuyHero("Bear2"));
    // An entry for the unknown Bear9 says that it is in use, but the choice falls back to Bear1.
    EXPECT_EQ(record.GetUseTower(), "Bear1");
    // The 99 is cut to 3 stars, the "x" counts as none and the third level keeps its 2, which
    // makes 5.
    EXPECT_EQ(record.GetStarOfChapter(kNormal, 1), 5);

    const Json saved = Saved();
    EXPECT_EQ(saved["future"], Json::Parse(R"([1, {"a": 2}])"));
    // Numbers out of range go to the nearest bound, 11 and 1 here, while the unknown "moss" stays.
    EXPECT_EQ(saved["m_Tree"], Json::Parse(R"({"lvl": 11, "life": 1, "moss": true})"));
    // One chapter list was loaded, but a list for each of the two modes is written.
    EXPECT_EQ(saved["m_Chapters"].Count(), 2u);
    EXPECT_FALSE(saved.Has("m_Tutorial"));
}

TEST_F(RecordTest, ATreeWithoutItsLevelOrItsLifeStartsAgain)
{
    // The two values are kept only as a pair. If one is absent or unusable, the other is dropped
    // as well and the tree begins at level 1 with life 5.
    for (auto [tree, level, life] : {std::tuple{R"({"lvl": 3})", 1, 5},
                                     {R"({"life": 20})", 1, 5},
                                     {R"({"lvl": 3, "life": "x"})", 1, 5},
                                     {R"("oak")", 1, 5},
                                     {R"({"lvl": 3, "life": 7})", 3, 7}}) {
        LoadText(std::string(R"({"m_Tree": )") + tree + "}");
        EXPECT_EQ(record.getTree().lvl, level) << tree;
        EXPECT_EQ(record.getTree().life, life) << tree;
    }
}

TEST_F(RecordTest, ACountLoadsAtMostAtItsCap)
{
    constexpr int64_t kCap = kMaxCount * g_MoneyScale;
    // A count is the sum of its two parts divided by g_MoneyScale: 7000 and 7 make 7007, which
    // reads as 1001. The value 1e30 does not fit in 64 bits, so a part must be bounded before it
    // becomes an integer. The third row needs the parts kept apart up to the sum, as they cancel
    // out to 0.
    for (auto [first, second, count] : {std::tuple{1e30, 1e30, kMaxCount},
                                        {double(kCap), double(g_MoneyScale), kMaxCount},
                                        {double(kCap), -double(kCap), int64_t{0}},
                                        {7000.0, 7.0, int64_t{1001}}}) {
        // Doubled braces are how fmt writes a plain brace; the two single pairs take the numbers.
        LoadText(fmt::format(R"({{"m_NumData": {{"data3": {}, "data4": {}}}}})", first, second));
        EXPECT_EQ(record.GetData(Food), count) << first << ' ' << second;
    }
    record.AddData(Food, 1, kFree);
    EXPECT_EQ(record.GetData(Food), 1002);
    LoadText(R"({"m_NumData": {"data3": 1e30, "data4": 1e30}})");
    EXPECT_TRUE(record.DelData(Food, 1));
    // The excess is gone after loading. Had it been kept out of sight, spending 1 would still
    // leave the full cap.
    EXPECT_EQ(record.GetData(Food), kMaxCount - 1);
}

TEST_F(RecordTest, TheKeyIsTheFirstUsableId)
{
    record.SetFallbackKey("fallback");
    // A blank id and the word "null" are passed over like a missing one, and the fallback comes
    // last.
    for (auto [id, mac, key] : {std::tuple{"id", "mac", "id"}, {" ", "mac", "mac"}, {"null", "", "fallback"}}) {
        g_DeviceId = id;
        g_MacAddress = mac;
        EXPECT_EQ(record.GetKey(), key);
    }
}

TEST_F(RecordTest, CountsAreSplitAndNeverOverdrawn)
{
    // A negative amount neither adds nor spends. Nothing is written for it, so there is still no
    // saved document.
    record.AddData(Food, -1, kFree);
    EXPECT_FALSE(record.DelData(Food, -1));
    EXPECT_TRUE(Saved().IsNull());

    record.AddData(Food, 1000, kFree);
    // The first amount is split at a point that varies from run to run, so the test checks its
    // range and remembers the value.
    const int64_t first = Saved()["m_NumData"]["data3"].AsInt64();
    EXPECT_THAT(first / g_MoneyScale, testing::AllOf(testing::Ge(100), testing::Le(900)));
    record.AddData(Food, 5, kFree);
    EXPECT_FALSE(record.DelData(Food, 1006));
    EXPECT_TRUE(record.DelData(Food, 1005));
    // Later changes go to the second part alone. With 2100 in the first part and a scale of 7, the
    // second goes from 4900 to 4935 after adding 5, and to -2100 after spending 1005, so that the
    // sum is 0.
    EXPECT_EQ(Saved()["m_NumData"], Json::Object({{"data3", first}, {"data4", -first}}));

    // Adding the largest integer twice would overflow in plain arithmetic; the count must stop at
    // its cap instead.
    record.AddData(Food, INT64_MAX, kFree);
    record.AddData(Food, INT64_MAX, kFree);
    EXPECT_FALSE(record.DelData(Food, INT64_MAX));
    record.Load();
    EXPECT_EQ(record.GetData(Food), kMaxCount);
}

TEST_F(RecordTest, AFailedHoneySpendStillCounts)
{
    // There is no honey to spend and the call says so, but both the global tally and the daily
    // task move on.
    EXPECT_FALSE(record.DelData(Honey, 1));
    EXPECT_EQ(g_useHoney, 1);
    EXPECT_EQ(Saved()["m_AchievementData"]["daySelect"]["day_17"]["num"], Json(1));
}

TEST_F(RecordTest, LevelResultsOnlyImprove)
{
    struct Row {
        int stars;
        double seconds;
        bool isNew, wasFull;
        int bestStars;
        double bestTime;
    };
    record.GetLevelData(kNormal, 1, 1, true);
    // The second win is a little faster with fewer stars, and it changes neither best value. The
    // third improves both and still is no new result, a mark that just the first win gets. The
    // last column pair is what must be found after a reload.
    for (const Row row : {Row{2, 50.7, true, false, 2, 50.7},
                          {1, 50.3, false, false, 2, 50.7},
                          {3, 49.9, false, false, 3, 49.9},
                          {1, 80, false, true, 3, 49.9}}) {
        SCOPED_TRACE(row.seconds);
        const LevelWinOutcome outcome = record.OnLevelWin(kNormal, 1, 1, row.stars, row.seconds);
        record.Load();
        EXPECT_EQ(outcome.isNewResult, row.isNew);
        // Tells how things stood before this win: false for the win that reaches three stars, true
        // for the one after it.
        EXPECT_EQ(outcome.wasFullStars, row.wasFull);
        EXPECT_EQ(record.GetLevelStar(kNormal, 1, 1), row.bestStars);
        EXPECT_EQ(record.GetLevelData(kNormal, 1, 1)->BestTime, row.bestTime);
    }
    // Wins in normal mode must leave no entry in the hard one.
    EXPECT_FALSE(record.GetLevelData(EDupType::Hard, 1, 1));
}

TEST_F(RecordTest, LaterWinsKeepTheExtrasAlreadyPaid)
{
    Win({1});
    record.AddFirstWin(kNormal, 1, 1);
    // The second win runs over an entry already marked, and must neither clear that mark nor set
    // others.
    Win({1});
    EXPECT_TRUE(record.IsFirstWin(kNormal, 1, 1));
    EXPECT_FALSE(record.IsFullLife(kNormal, 1, 1));
}

TEST_F(RecordTest, ProgressStopsAtTheFirstGap)
{
    EXPECT_EQ(record.GetOpenLastLevel(), 1);
    Win({1, 2, 4, 7});
    // Level 3 is absent, so progress stops at 2 whatever lies beyond.
    EXPECT_EQ(record.GetOpenLastLevel(), 2);
    EXPECT_EQ(record.GetTotalPassCount(kNormal), 3);
    // All four wins give stars, 4 times 2, though three count as passed.
    EXPECT_EQ(record.GetCurStars(kNormal), 8);
    EXPECT_FALSE(record.IsChapterPass(kNormal, 1));
    Win({3, 5, 6});
    EXPECT_TRUE(record.IsChapterPass(kNormal, 1));
    EXPECT_FALSE(record.IsChapterPass(kNormal, 10));

    record.SetOpenStateOfChapter(kNormal, 2, 1);
    g_Progress.SelectLevel(7);
    record.ResetChapters();
    // Neither value is negative, so a sum of 0 means that both were reset.
    EXPECT_EQ(record.GetCurStars(kNormal) + record.GetOpenStateOfChapter(kNormal, 2), 0);
    // The selection moves as well, or it would stay on level 7, whose progress has just been
    // wiped.
    EXPECT_EQ(g_Progress.Level->Id, 1);
}

TEST_F(RecordTest, TheNextLevelCrossesOnlyIntoAnOpenChapter)
{
    // The second argument counts levels through the whole campaign: 8 is the second of chapter 2,
    // so the third follows. The flag is true just for this step inside a chapter. From 12, the
    // last of its chapter, the answer stays put until the next chapter is open, and at 54 it stays
    // put even then.
    EXPECT_EQ(record.GetNextLevel(2, 8), (NextLevel{2, 3, true}));
    EXPECT_EQ(record.GetNextLevel(2, 12), (NextLevel{2, 6, false}));
    witness.chaptersOpen = true;
    EXPECT_EQ(record.GetNextLevel(2, 12), (NextLevel{3, 1, false}));
    EXPECT_EQ(record.GetNextLevel(9, 54), (NextLevel{9, 6, false}));
}

TEST_F(RecordTest, AWeaponFollowsItsHero)
{
    // A hero on trial is not owned, and does not become the one in use.
    LoadText(R"({"m_Hero": {"Bear3": {"isUse": 0, "isTryOut": true}}})");
    EXPECT_EQ(record.GetUseTower(), "Bear1");
    EXPECT_FALSE(record.IsBuyHero("Bear3"));
    record.AddHero("Bear3");
    EXPECT_TRUE(record.IsBuyHero("Bear3"));
    record.AddSkillLvl("Bear3", 8);
    // The request is ignored, so Bear3, put in use by AddHero, is still there after the reload.
    record.SetUseHero("Bear2"); // not owned
    record.Load();
    EXPECT_EQ(record.GetUseTower(), "Bear3");
    EXPECT_EQ(record.GetUseEquip().type, "Equip4");
    // The weapon's level is that of the hero's skill, which began at 1 and gained 8.
    EXPECT_EQ(record.GetUseEquip().level, 9);
    // The exchange empties the list, so the next check sees only what the last level brings.
    EXPECT_THAT(std::exchange(witness.collected, {}), ElementsAre("collect_02", "collect_01", "collect_02"));

    record.AddSkillLvl("Bear3", 1);
    EXPECT_THAT(witness.collected, ElementsAre("collect_03", "collect_04"));
}

TEST_F(RecordTest, UnlimitedStaminaAddsUpAndEndsAfterItsLastSecond)
{
    // The default grant and the one day add up to 31 days, which the next lines step to the very
    // end of.
    record.AddNoDelTili();
    record.AddNoDelTili(1);
    record.SetRecordDelTiliFlag(true);
    clock.now += 31 * kSecondsPerDay;
    // With no time left on the count, this last second is still free, and the stamina stays at 10.
    record.DelTili(1);
    EXPECT_EQ(record.GetNoDelLeftTime(), 0);
    EXPECT_EQ(record.GetTili(), 10);
    EXPECT_TRUE(record.GetDelTiliFlag());

    ++clock.now;
    // One second later spending costs again. Asking for 99 out of 10 stops at 0 and does not go
    // below.
    record.DelTili(99);
    EXPECT_EQ(record.GetTili(), 0);
    EXPECT_FALSE(record.GetDelTiliFlag());
}

TEST_F(RecordTest, TheStaminaClockAndTheFreeReliveReachTheFile)
{
    LoadText(R"({"m_Tili": {}})");
    clock.now += 100;
    record.AddTili(1, kFree);
    record.UseFreeReliveNum();
    // The loaded document has no time of its own, so the saved one must come from the change made
    // 100 seconds later.
    EXPECT_EQ(Saved()["m_Tili"]["m_TiliChangeTime"], Json(clock.now));
    EXPECT_EQ(Saved()["m_FreeReliveNum"], Json(0));
}

TEST_F(RecordTest, TheReplayRightExtendsAndExpires)
{
    record.SetAuthorityRestart(true, kNoon, 100);
    // The second purchase is added to the end of the first, 100 + 50 seconds, and does not start
    // over from now.
    record.SetAuthorityRestart(true, kNoon, 50);
    clock.now += 149;
    EXPECT_EQ(record.GetAuthorityRestart().endDate, kNoon + 150);
    ++clock.now;
    // The right ends at its end date and not after it. Reading it is what notices this: the getter
    // drops the right and the file follows, with no save asked for.
    EXPECT_FALSE(record.GetAuthorityRestart().isBuyRestart);
    EXPECT_EQ(Saved()["m_AuthorityRestart"]["endDate"], Json(0));

    LoadText(R"({"m_AuthorityRestart": {"isBuyRestart": 1, "startDate": "", "endDate": ""}})");
    EXPECT_FALSE(record.GetAuthorityRestart().isBuyRestart);
}

TEST(ReplayRight, CountsTheDayBegunAndEndsAtItsEndDate)
{
    constexpr int64_t kNow = 1'772'884'800;
    constexpr int64_t kDay = kSecondsPerDay;
    // A day begun counts as a whole one, so a day and one second give 2, while exactly one day
    // gives 1. Nothing left, an end in the past or a right not bought gives 0, never a negative
    // number.
    for (auto [bought, left, days] : {std::tuple{true, 30 * kDay, int64_t{30}},
                                      {true, 30 * kDay + 1, 31},
                                      {true, kDay + 1, 2},
                                      {true, kDay, 1},
                                      {true, int64_t{3600}, 1},
                                      {true, int64_t{1}, 1},
                                      {true, int64_t{0}, 0},
                                      {true, -kDay, 0},
                                      {false, 5 * kDay, 0}})
        EXPECT_EQ(ReplayDaysLeft({.isBuyRestart = bought, .endDate = kNow + left}, kNow), days) << left;
    EXPECT_EQ(ReplayDaysLeft({.isBuyRestart = true}, kNow), 0) << "an end date of 0 is none";
}

TEST_F(RecordTest, DailyTasksCompleteOnceAndAreRedrawnOnANewDay)
{
    // The first change draws the tasks, day_3 and day_17. The call for day_4 is dropped as it was
    // not drawn, and the third one for day_3 goes past the target of 2: the number stays at 2 and
    // completion is not reported again.
    for (const char* key : {"day_3", "day_4", "day_3", "day_3"})
        record.ChangeDayAchievement(key, 1);
    record.SetDayAllTaskGet();
    EXPECT_THAT(witness.completed, ElementsAre("day_3"));
    EXPECT_EQ(record.GetDayAchievement().at(0).num, 2);
    EXPECT_EQ(witness.draws, 1);

    clock.now += kSecondsPerDay;
    // The false keeps this change from being written. Memory says 1, while the file still has the
    // 0 from the new day's draw.
    record.ChangeDayAchievement("day_3", 1, false);
    EXPECT_EQ(record.GetDayAchievement().at(0).num, 1);
    EXPECT_EQ(Saved()["m_AchievementData"]["daySelect"]["day_3"]["num"], Json(0));
    EXPECT_FALSE(record.GetDayAllTaskGet());
    EXPECT_EQ(witness.draws, 2);
}

TEST_F(RecordTest, OnlyOrdinaryAchievementsAdvanceTheTalliesAndOnlyOnce)
{
    // The first call for battle_04 moves three tallies and its repeat moves none. A collect
    // achievement must not move them either, or completing one tally would feed the others.
    for (const char* key : {"battle_04", "battle_04", "collect_07"})
        record.SetAchievementComplete(key, true, true);
    EXPECT_THAT(witness.collected, ElementsAre("collect_06", "collect_07", "collect_08"));
}

TEST_F(RecordTest, DailyRewardsSurviveALoadAndLapseWithTheDay)
{
    record.AddNumberData();
    // Online time adds up, 60 and 60, and is not replaced by the later value.
    record.SetOnlineTime(60);
    record.SetOnlineTime(60);
    record.AddOnlineItem(2);
    record.Load();
    EXPECT_TRUE(record.IsGetDayAward());
    EXPECT_EQ(record.GetOnlineTime(), 120);
    EXPECT_TRUE(record.GetOnlineItem(2));

    clock.now += kSecondsPerDay;
    record.RefreshOnlineItem();
    EXPECT_FALSE(record.IsGetDayAward());
    EXPECT_FALSE(record.GetOnlineItem(2));
    // The count of days outlives the day; just the marks of what was taken today lapse.
    EXPECT_EQ(record.GetNumberData(), 1);
}

} // namespace
} // namespace hg
