// `autoplay` lets the bot finish the running battle; `playtest levels` and `playtest margins` play the campaign's.
#include "Campaign.h"
#include "engine/Director.h"
#include "engine/Services.h"
#include "playtest/BattleReport.h"
#include "playtest/Command.h"
#include "playtest/Trial.h"
#include "util/Text.h"

#include <fmt/core.h>

#include <cmath>
#include <thread>

namespace hg {
namespace {

using enum Option::Kind;
using Bot::EPlayer;

constexpr int kFirstSeed = 1;
// Up to this level, in Normal mode, the naive player is expected to win.
constexpr int kLastEasyLevel = 2;
// From this level on, the naive player's wins and losses are set against each other in PlayLevels.
constexpr int kFirstSternLevel = 19;

// From a list such as "3,7-12".
std::vector<int> LevelsIn(const std::string& list)
{
    std::vector<int> levels;
    for (const std::string& range : Util::SplitString(list, ",")) {
        // A single number splits into one part, which is both front and back: 7 gives 7 to 7,
        // while 7-12 gives six levels.
        const auto ends = Util::SplitString(range, "-");
        const auto first = ends.empty() ? std::nullopt : Util::ToNumber(ends.front());
        const auto last = ends.empty() ? std::nullopt : Util::ToNumber(ends.back());
        // A reversed range such as 12-7 is refused, as is anything outside the campaign. Repeats
        // are kept, so 3,3 plays level 3 twice.
        if (!first || !last || *first < 1 || *first > *last || *last > kLevelCount)
            throw PlaytestError("there is no level " + range);
        for (int level = static_cast<int>(*first); level <= *last; ++level)
            levels.push_back(level);
    }
    return levels;
}

// The options are stored with each trial because the seed differs from run to run.
struct Entry {
    PlaytestOptions options;
    Trial trial;
};

std::vector<Entry> EntriesFor(PlaytestOptions options, const Arguments& arguments)
{
    const EPlayer player = Bot::PlayerNamed(arguments.Text("--player").value_or("good"));
    // The thorough player plays mode 1 whatever --mode says. An empty value makes the loop below
    // run from 1 to 2, a given one makes it run once.
    const auto onlyMode = player == EPlayer::Thorough ? 1 : arguments.Integer("--mode");
    const auto firstSeed = options.settings.seed.value_or(kFirstSeed);
    const auto shots = arguments.Text("--shots");
    options.settings.dataDir.clear();
    std::vector<Entry> entries;
    for (const int level : LevelsIn(arguments.Text("--only").value_or(fmt::format("1-{}", kLevelCount))))
        for (int mode = int(onlyMode.value_or(1)); mode <= onlyMode.value_or(2); ++mode)
            for (int run = 0; run < arguments.Integer("--seeds").value_or(1); ++run) {
                // Seeds count up from the first: seed 5 with --seeds 3 plays 5, 6 and 7, and the
                // same ones for each level and mode.
                options.settings.seed = firstSeed + run;
                entries.push_back({options,
                                   {.level = level,
                                    .mode = static_cast<EDupType>(mode),
                                    .player = player,
                                    .lifeFactor = double(arguments.Integer("--life").value_or(100)) / 100,
                                    .verbose = arguments.Has("--verbose"),
                                    .shot = shots ? fmt::format("{}/level{:02}-{}.png", *shots, level, mode) : ""}});
            }
    return entries;
}

// Prints a row for each entry, and hands it on.
void PlayAll(const std::vector<Entry>& entries, const Arguments& arguments,
             Json (*play)(const PlaytestOptions&, const Trial&),
             const std::function<void(const Trial&, const Json&)>& onRow)
{
    std::vector<std::function<Json()>> jobs;
    jobs.reserve(entries.size());
    // The jobs point into entries, which the caller must keep alive and unchanged until all of
    // them are played.
    for (const Entry& entry : entries)
        jobs.emplace_back([&entry, play] { return play(entry.options, entry.trial); });
    // Rows are paired with entries by position, so they have to come back in the order of the
    // jobs, however many run side by side.
    auto entry = entries.begin();
    RunApart(jobs, int(arguments.Integer("--jobs").value_or(std::thread::hardware_concurrency())), [&](Json row) {
        const Trial& trial = entry++->trial;
        row.Set("level", trial.level);
        row.Set("mode", static_cast<int>(trial.mode));
        PrintLine(row);
        onRow(trial, row);
    });
}

bool Ends(const Json& row, EResult result)
{
    return row["result"].AsInt() == static_cast<int>(result);
}

// Says whether the result fits the player, not whether it is a win. Idle has to lose, naive has to
// win only the first levels in Normal mode, and thorough must also clear all, get all the food and
// keep full life. Heedless and clumsy pass with any result.
bool IsAsItShouldBe(const Trial& trial, const Json& row)
{
    const bool won = Ends(row, EResult::Win);
    switch (trial.player) {
    case EPlayer::Idle:
        return Ends(row, EResult::Lose);
    case EPlayer::Naive:
        return won || trial.level > kLastEasyLevel || trial.mode != EDupType::Normal;
    case EPlayer::Thorough:
        return won && row["all_clear"].AsBool() && row["all_food"].AsBool() && row["full_life"].AsBool();
    case EPlayer::Heedless:
    case EPlayer::Clumsy:
        return true;
    default:
        return won;
    }
}

bool PlayLevels(const PlaytestOptions& options, const Arguments& arguments)
{
    const auto entries = EntriesFor(options, arguments);
    int won = 0, threeStars = 0, failed = 0, naiveLead = 0;
    // Starts at 1 so that the division in the summary cannot be by zero.
    double ticks = 0, milliseconds = 1;
    PlayAll(entries, arguments, PlayTrial, [&](const Trial& trial, const Json& row) {
        won += Ends(row, EResult::Win);
        threeStars += row["stars"].AsInt() == kMaxStars;
        failed += row.Has("error") || !IsAsItShouldBe(trial, row);
        // Each stern level won by the naive player adds one and each one not won takes one away.
        if (trial.player == EPlayer::Naive && trial.level >= kFirstSternLevel)
            naiveLead += Ends(row, EResult::Win) ? 1 : -1;
        ticks += row["ticks"].AsDouble();
        milliseconds += row["wall_ms"].AsDouble();
    });
    // Winning more stern battles than it loses counts as one further failure: 6 against 5 leaves 1
    // and fails, a tie passes.
    failed += naiveLead > 0;
    PrintLine(Json::Object({{"battles", entries.size()},
                            {"won", won},
                            {"three_stars", threeStars},
                            {"failed", failed},
                            {"times_real_time", std::llround(ticks / kTicksPerSecond * 1000 / milliseconds)}}));
    return failed == 0;
}

// Plays the same trial again with each life factor that MarginOf asks for, in place of the one in
// the given trial.
Json FindMargin(const PlaytestOptions& options, const Trial& given)
{
    const double margin = MarginOf([&](double lifeFactor) {
        Trial trial = given;
        trial.lifeFactor = lifeFactor;
        bool won = false;
        RunApart({[&] { return PlayTrial(options, trial); }}, 1, [&](const Json& row) {
            // A row without a result is a broken battle. Throwing keeps it from being taken for a
            // defeat, which would shift the margin unnoticed.
            if (!row.Has("result"))
                throw PlaytestError(row["error"].AsString());
            won = Ends(row, EResult::Win);
        });
        return won;
    });
    return Json::Object(
        {{"level", given.level}, {"mode", static_cast<int>(given.mode)}, {"margin", std::round(margin * 100) / 100}});
}

bool FindMargins(const PlaytestOptions& options, const Arguments& arguments)
{
    const auto entries = EntriesFor(options, arguments);
    int failed = 0;
    // Only a search that breaks down counts as failed; a low margin is reported but does not fail
    // the command.
    PlayAll(entries, arguments, FindMargin, [&](const Trial&, const Json& row) { failed += row.Has("error"); });
    PrintLine(Json::Object({{"battles", entries.size()}, {"failed", failed}}));
    return failed == 0;
}

// The choices that both commands share, followed by those of the one that calls.
std::vector<Option> ChoiceOfBattles(std::initializer_list<Option> further = {})
{
    std::vector<Option> options{
        {"--player", Text, "Who plays (default: good)", {"good", "idle", "naive", "thorough", "heedless", "clumsy"}},
        {"--only", Text, "These levels, as in 3,7-12"},
        {"--mode", Integer, "1 Normal, 2 Hard (default: both)", {"1", "2"}},
        {"--seeds", Integer, "Play each battle on so many seeds"},
        {"--jobs", Integer, "Battles side by side (default: one a core)"}};
    options.insert(options.end(), further);
    return options;
}

const WholeRun kLevels({"levels", "The bot plays each level in each mode",
                        ChoiceOfBattles({{"--verbose", Flag, "Report on waves, towers and obstacles"},
                                         {"--life", Integer, "The monsters' life, in per cent"},
                                         {"--shots", Folder, "Draw each battle's end into this folder"}})},
                       PlayLevels);

const WholeRun kMargins({"margins", "Finds the highest monster life factor tried at which the bot wins each level",
                         ChoiceOfBattles()},
                        FindMargins);

const ScriptCommand kAutoplay("autoplay", [](Driver& game, Words& words) {
    const EPlayer player = words.IsEmpty() ? EPlayer::Good : Bot::PlayerNamed(words.Word());
    // The player's name has been taken by now, so this asks for a second word. Without it the end
    // is infinite and the bot plays on until the battle is over; autoplay good 30 stops once the
    // clock has moved on by 30.
    const double end = words.IsEmpty() ? HUGE_VAL : Clock::Now() + words.Number();
    Bot::PlayBattle(game, player, [end] { return Clock::Now() >= end; });
    return BattleReport();
});

} // namespace
} // namespace hg
