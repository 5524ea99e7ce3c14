// The bot understands each kind of win condition, plays fairly and repeatably, and proves the campaign.
#include "Campaign.h"
#include "battle/ActorTools.h"
#include "battle/BattleClock.h"
#include "battle/Quest.h"
#include "battle/Tower.h"
#include "core/Core.h"
#include "core/Targets.h"
#include "playtest/Trial.h"
#include "support/GameTest.h"

#include <algorithm>
#include <set>
#include <span>

#include <fmt/format.h>

namespace hg {
namespace {

using Bot::EPlayer;

// The third argument of RunApart in RowsOf; what a row holds should not depend on it, as the
// trials are seeded.
constexpr int kSideBySide = 4;

// Left to itself the bot would build several cheap towers here, break the bubble and leave the far obstacles alone.
constexpr char kField[] = R"({
    "Type": 1, "Theme": "meadow", "Money": 600, "HPBase": 1.5, "Towers": ["HuoChai", "LengGuang"],
    "Map": ["........", "S======.", "..h.m.=.", ".======.", ".=......", ".=====H.",
            "........", "........", "........", "k.....$.", "...p...."],
    "Legend": {"k": {"Type": "Stump", "Tower": "YuSan,1,1"}},
    "Monsters": [[{"Type": "Grub", "Count": 12}], [{"Type": "Toad", "Count": 10}], [{"Type": "Grub", "Count": 20}],
                 [{"Type": "Toad", "Count": 12}], [{"Type": "Boar", "Count": 8}]]})";

// Callers pick rows by job, as with rows[0] and rows[1], so this relies on the rows arriving in
// the order of the jobs.
std::vector<Json> RowsOf(const std::vector<std::function<Json()>>& jobs)
{
    std::vector<Json> rows;
    RunApart(jobs, kSideBySide, [&](Json row) { rows.push_back(std::move(row)); });
    return rows;
}

// The lambda copies the trial and the seed, because callers build trials as temporaries inside
// loops and the job runs after those are gone. Without a seed given, trials use seed 1 and are
// repeatable.
std::function<Json()> JobFor(const Trial& trial, std::uint64_t seed = 1)
{
    return [=] { return PlayTrial({.settings = {.seed = seed}}, trial); };
}

// Rows come level by level, with the modes in turn inside each level: level 1 normal, level 1
// hard, level 2 normal and so on. Asked for a single mode, row i belongs to level i + 1, which the
// tests that pick out rows count on.
std::vector<Json> PlayCampaign(EPlayer player,
                               std::initializer_list<EDupType> modes = {EDupType::Normal, EDupType::Hard})
{
    std::vector<std::function<Json()>> jobs;
    for (int level = 1; level <= kLevelCount; ++level)
        for (const EDupType mode : modes)
            jobs.push_back(JobFor({.level = level, .mode = mode, .player = player}));
    return RowsOf(jobs);
}

// A row with an error is neither a win nor a loss, so a trial that broke down cannot pass as the
// defeat that some tests hope for.
bool Ends(const Json& row, EResult result)
{
    return !row.Has("error") && row["result"].AsInt() == static_cast<int>(result);
}

// Each parameter is the JSON of one win condition, parsed anew and pushed onto the same field, so
// the condition is the sole difference between the runs.
class BotAndCondition : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(BotAndCondition, Wins)
{
    Start();
    Json data = Json::Parse(kField).value();
    // The condition has to be in place before the data is dumped and read as a level, since
    // StartLevel gets the result of that reading and not this Json.
    data.Slot("Quest2").Push(Json::Parse(GetParam()).value());
    GsMgr::StartLevel(1, 900, EDupType::Hard, Level::Read(ConfigNode::Parse(data.Dump(), "field")));
    EXPECT_TRUE(Ends(Do("autoplay"), EResult::Win)) << Quest::GetDesc(Quest::GetInstance().m_Data.front());
}

INSTANTIATE_TEST_SUITE_P(
    Each, BotAndCondition,
    testing::Values(R"({"Type": 1, "Args": "2"})", R"({"Type": 2, "Args": "LengGuang,1"})",
                    R"({"Type": 3, "Args": "HuoChai,1"})", R"({"Type": 4, "Args": "HuoChai"})",
                    R"({"Type": 101, "Args": "22", "Time": 45})", R"({"Type": 102, "Args": "LengGuang,40"})",
                    R"({"Type": 102, "Args": "Hero,15"})", R"({"Type": 201, "Args": "Chest,1", "Time": 60})",
                    R"({"Type": 202, "Args": "YuSan,1"})", R"({"Type": 203, "Args": "Bubble_Meat"})",
                    R"({"Type": 204, "Args": "1", "Time": 60})", R"({"Type": 301, "Args": "600", "Time": 65})",
                    R"({"Type": 302, "Args": "1000"})", R"({"Type": 303, "Time": 50})", R"({"Type": 501})",
                    R"({"Type": 502})", R"({"Type": 601, "Args": "Pear,1"})", R"({"Type": 602, "Args": "2"})"));

TEST(Bot, WinsANormalAFortAndABossLevelAlikeForOneSeed)
{
    for (const int level : {6, 11, 12}) {
        // Both jobs are the same trial with the same seed, so differing hashes mean that something
        // besides the seed steered the battle.
        const auto rows = RowsOf({JobFor({.level = level}), JobFor({.level = level})});
        EXPECT_TRUE(Ends(rows[0], EResult::Win)) << rows[0].Dump();
        EXPECT_EQ(rows[0]["hash"], rows[1]["hash"]);
    }
}

// Where the nets fall is chance. On these seeds they once caught the hero or the money box where nothing else reached.
TEST(Bot, WinsTheFortOfNetsWhereverTheyFall)
{
    std::vector<std::function<Json()>> jobs;
    for (const std::uint64_t seed : {8, 19, 174, 27182})
        jobs.push_back(JobFor({.level = 46}, seed));
    for (const Json& row : RowsOf(jobs))
        EXPECT_TRUE(Ends(row, EResult::Win)) << row.Dump();
}

// A net on a money box can only be broken by another tower, so the bot builds one only where another can shoot there.
TEST(Bot, BuildsMoneyBoxesWhereNetsFallOnlyWithinAnotherTowersReach)
{
    // Takes the place of the trial's usual play. It reports by throwing, which shows up as an
    // error in the row; whether the battle is won plays no part here.
    const auto play = [](Driver& game) {
        const auto net = Building::CreateScript("Net");
        // One spare net is moved onto the box in question, and the other towers are asked whether
        // they reach it. The box itself is left out, and so are towers that are disabled, do not
        // attack or are of kBombType.
        const auto isFree = [&](const Tower& box) {
            net->SetPosition(box.GetPosition());
            return std::ranges::any_of(Battle().GetTowers(), [&](const Tower* tower) {
                return tower != &box && tower->IsEnable() && tower->GetWeapon().Attacks() &&
                       tower->GetTypeName() != kBombType &&
                       Targets::Reaches(tower->GetPosition(), tower->GetRange(), *net);
            });
        };
        // A box is judged once, when it is first seen, because insert reports true just for a new
        // id. If the tower covering it goes later, that does not count against the bot.
        std::set<ObjectId> boxes;
        Bot::PlayBattle(game, EPlayer::Good, [&] {
            for (const Tower* box : Battle().GetTowers())
                if (box->GetTypeName() == kMoneyBoxType && boxes.insert(box->GetObjectId()).second && !isFree(*box))
                    throw PlaytestError(fmt::format("a money box out of reach at {:.0f} s", Battle().GetRunningTime()));
            // False lets the battle go on; a true answer is how WinJustAfter breaks off.
            return false;
        });
        // Without this, a bot that builds no money box at all would pass.
        if (boxes.empty())
            throw PlaytestError("no money box was built");
        return Bot::Diary{};
    };
    std::vector<std::function<Json()>> jobs;
    for (const std::uint64_t seed : {1, 19})
        jobs.push_back(JobFor({.level = 46, .play = play}, seed));
    for (const Json& row : RowsOf(jobs))
        EXPECT_FALSE(row.Has("error")) << row.Dump();
}

// One who wins below some toughness; one who wins tougher monsters than those of the level but not these, as a bot
// with a flaw may; and one who never wins.
TEST(Margins, AreWinsAndSayWhetherTheLevelIsWonAsItStands)
{
    // The second player loses at 1 but wins at 1.2, so a search that trusts a win at a tougher
    // setting would report a margin above 1 for a level that is lost as it stands. The right
    // answer for that player lies between 0.6 and 0.9.
    const std::function<bool(double)> players[] = {
        [](double life) { return life <= 2.3; },
        [](double life) { return (life >= 0.6 && life <= 0.9) || (life >= 1.2 && life <= 1.98); },
        [](double) { return false; }};
    for (const auto& winsAt : players) {
        std::vector<double> tried;
        const double margin = MarginOf([&](double life) {
            tried.push_back(life);
            return winsAt(life);
        });
        // Toughness 1 is the level as it stands. It has to be tried first, as its outcome decides
        // on which side of 1 the margin may lie.
        EXPECT_EQ(tried.front(), 1);
        EXPECT_EQ(margin >= 1, winsAt(1)) << margin;
        // A margin must be a toughness at which the player really wins. The answer 0 is allowed
        // just when none of the tried values was won, which covers the third player.
        EXPECT_TRUE(margin == 0 ? std::ranges::none_of(tried, winsAt) : winsAt(margin)) << margin;
    }
    EXPECT_NEAR(MarginOf(players[0]), 2.3, 0.1);
}

// Won a little over a star's time, which whole seconds would still count as within it.
std::function<Json()> WinJustAfter(int (*limit)(StarLimits))
{
    return JobFor({.level = 1, .play = [limit](Driver& game) {
                       // The idle player is stopped after one second, which leaves a running
                       // battle whose time and result can then be set by hand.
                       Bot::PlayBattle(game, EPlayer::Idle, [] { return Battle().GetRunningTime() > 1; });
                       const StarLimits limits = StarLimitsOf(Battle().GetLevelData(), Battle().GetDupType());
                       // The time goes in before the win is declared, so that whatever the win
                       // works out from it sees the late time. With a limit of 60, say, the battle
                       // ends at 60.6, which cut to whole seconds would still be 60.
                       Battle().SetRunningTime(limit(limits) + 0.6);
                       Battle().SetResult(EResult::Win);
                       return Bot::Diary{};
                   }});
}

TEST(Levels, ARowHoldsTheStarsThatTheGameLit)
{
    const auto rows = RowsOf({WinJustAfter([](StarLimits limits) { return limits.Star3; }),
                              WinJustAfter([](StarLimits limits) { return limits.Star2; })});
    // Just past the limit for three stars leaves two, and just past the limit for two leaves one.
    EXPECT_EQ(rows[0]["stars"].AsInt(), 2) << rows[0].Dump();
    EXPECT_EQ(rows[1]["stars"].AsInt(), 1) << rows[1].Dump();
}

TEST(Levels, TheGoodPlayerWinsAllAndMostWithThreeStars)
{
    int threeStars = 0;
    for (const Json& row : PlayCampaign(EPlayer::Good)) {
        EXPECT_TRUE(Ends(row, EResult::Win)) << row.Dump();
        // The comparison counts as 1 or 0. Both modes are played, so the total below is over two
        // rows for each level.
        threeStars += row["stars"].AsInt() == kMaxStars;
    }
    EXPECT_GE(threeStars, 90);
}

TEST(Levels, HardIsSeldomWonByIgnoringItsCondition)
{
    const auto rows = PlayCampaign(EPlayer::Heedless, {EDupType::Hard});
    // Counts real defeats, as a trial that ended in an error is not taken for a loss.
    EXPECT_GE(std::ranges::count_if(rows, [](const Json& row) { return Ends(row, EResult::Lose); }), 48);
}

TEST(Levels, TheIdlePlayerLosesAll)
{
    for (const Json& row : PlayCampaign(EPlayer::Idle))
        EXPECT_TRUE(Ends(row, EResult::Lose)) << row.Dump();
}

TEST(Levels, TheNaivePlayerWinsTheFirstTwoAndFewFromChapterFourOn)
{
    const auto rows = PlayCampaign(EPlayer::Naive, {EDupType::Normal});
    EXPECT_TRUE(Ends(rows[0], EResult::Win) && Ends(rows[1], EResult::Win));
    // Skips the levels of the first three chapters. The offset counts levels, so it is right only
    // while a single mode is played and each level has one row.
    const auto late = std::span(rows).subspan(std::size_t{3} * kLevelsPerChapter);
    // Both sides are signed, as count_if gives a signed count; size() would bring an unsigned one
    // into the comparison.
    EXPECT_GT(std::ranges::count_if(late, [](const Json& row) { return Ends(row, EResult::Lose); }),
              std::ssize(late) / 2);
}

TEST(Levels, EveryRewardCanBeEarned)
{
    // A win alone is not enough: one single run of each level has to earn all three rewards
    // together.
    for (const Json& row : PlayCampaign(EPlayer::Thorough, {EDupType::Normal}))
        EXPECT_TRUE(Ends(row, EResult::Win) && row["all_clear"].AsBool() && row["all_food"].AsBool() &&
                    row["full_life"].AsBool())
            << row.Dump();
}

} // namespace
} // namespace hg
