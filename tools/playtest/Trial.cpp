/*
 * Plays one battle from a prepared save and turns what happened into a JSON row. `PlayTrial`
 * starts the game, prepares the save, starts the level, lets the bot or the trial's own function
 * play, and then reads the scene and the battle's shared records. The order matters: the save must
 * be ready before the level starts, and the win screen is awaited only after the row has taken the
 * battle's final figures. `RunApart` gives each job a child process, because that state is shared
 * by the whole process, while `MarginOf` searches life factors through a callback.
 */
#include "playtest/Trial.h"

#include "Campaign.h"
#include "GameSceneMgr.h"
#include "Record.h"
#include "battle/ActorTools.h"
#include "battle/Building.h"
#include "battle/Fruit.h"
#include "battle/Quest.h"
#include "battle/Stat.h"
#include "battle/Tower.h"
#include "battle/TowerStrength.h"
#include "core/Core.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Services.h"
#include "playtest/ChildProcess.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <deque>

namespace hg {
namespace {

// The levels of the campaign from which the hero has levels 2, 3 and 4.
constexpr int kHeroRisesAt[] = {2, 22, 43};

constexpr double kWinScreenComesWithin = 5;

constexpr double kLeastMargin = 0.35;
// The bounds themselves are not played. After the battle at 1, six halvings shrink the ratio
// between the bounds from at most 5.6 to its 64th root, so the result is about 3% fine.
constexpr double kMostMargin = 5.6;
constexpr int kMarginHalvings = 6;

constexpr const char* kLessonsOutsideLevels[] = {"WelCome",      "PlayPreRound",         "HeroLvlUp",
                                                 "UseLevelBuff", "TowerStrengthLevelUp", "TowerStrengthLevelUp2",
                                                 "TryOut",       "MaxTowerStrengthLevel"};

void PrepareSave(int levelId, const Level& level)
{
    Record& record = Record::GetInstance();
    for (const char* lesson : kLessonsOutsideLevels)
        record.TutorialOnFinish(lesson, true);
    for (const std::string& lesson : level.data.GetStrings("Tutorial"))
        record.TutorialOnFinish(lesson, true);
    const std::string hero = record.GetUseTower();
    // `AddSkillLvl` takes a difference, so the level already held is subtracted: from 1 to a fair
    // 3 it adds 2.
    record.AddSkillLvl(hero, FairHeroLevel(levelId) - record.GetSkillLvl(hero));
    for (const std::string& type : Tower::GetTowerConfig().Keys())
        if (Tower::ConfigOf(type).Has("StrengthValue"))
            record.SetTowerStrengLvl(type, RecommendedStrength(levelId));
    FillTowerStrengthList(level.data, levelId);
}

Level LevelOf(const Trial& trial)
{
    Level level = Level::Load(trial.level);
    if (trial.lifeFactor == 1)
        return level;
    const auto file = fmt::format("Level/Level{}.json", trial.level);
    Json data = Resources::ReadJson(file).value();
    // The life is scaled in the level's JSON before it is parsed, so the battle needs no knowledge
    // of the factor. A missing `HPBase` counts as 1, which a factor of 2 turns into 2.
    data.Set("HPBase", data["HPBase"].AsDouble(1) * trial.lifeFactor);
    return Level::Read(ConfigNode::Parse(data.Dump(), file));
}

// The stars that the win screen lit and stored, which the fresh save holds for this battle alone.
std::optional<int> StarsLit(Driver& game, const GameScene& scene)
{
    // Without a win there is no screen to wait for. An empty result is kept for a win whose screen
    // never came, which `PlayTrial` reports as an error.
    if (scene.GetResult() != EResult::Win)
        return 0;
    if (!game.WaitUntil([] { return SceneChild(ESceneTag::ResultTipUI) != nullptr; }, kWinScreenComesWithin))
        return std::nullopt;
    return Record::GetInstance().GetLevelStar(scene.GetDupType(), scene.GetChapterId(), scene.GetLevel());
}

// As in "HuoChai 332 61%": the levels of those that stand, and the type's share of all damage.
Json DescribeTowers()
{
    std::map<std::string, double> damage;
    // Starting at 1 avoids a division by zero when no damage was dealt, at the cost of slightly
    // low shares: 99 damage from a single type shows as 99%.
    double total = 1;
    for (const auto& [wave, types] : Stat::GetInstance().m_TowerDamages)
        for (const auto& [type, dealt] : types) {
            damage[type] += dealt.TotalDamage;
            total += dealt.TotalDamage;
        }
    std::map<std::string, std::string> levels;
    for (const Tower* tower : Battle().GetTowers())
        levels[tower->GetTypeName()] += std::to_string(tower->GetLevel());
    Json list = Json::Array();
    // Types that no longer stand get no entry, though their damage stays in the total, so the
    // shares need not add up to 100.
    for (const auto& [type, standing] : levels)
        list.Push(fmt::format("{} {} {:.0f}%", type, standing, damage[type] * 100 / total));
    return list;
}

Json DescribeConditions(const Bot::Diary& diary)
{
    // Indexed by the value of `EQuestState`, so the order must follow that enum.
    constexpr const char* kStates[] = {"open", "met", "missed", "violated"};
    Json list = Json::Array();
    for (const QuestEntry& entry : Quest::GetInstance().m_Data) {
        // The diary knows only when all conditions were first complete together, so each met goal
        // shows that same time.
        const bool isTimed = diary.conditionsMet && entry.State == EQuestState::Met && !entry.IsProhibition();
        list.Push(fmt::format("{} {}{} count {}", static_cast<int>(entry.Type), kStates[static_cast<int>(entry.State)],
                              isTimed ? fmt::format(" at {:.0f}s", *diary.conditionsMet) : "",
                              entry.Count().value_or(0)));
    }
    return list;
}

void AddDetails(Json& row, const Bot::Diary& diary)
{
    row.Set("money", static_cast<int>(Battle().GetMoney()));
    row.Set("earned", static_cast<int>(Stat::GetInstance().m_GetMoney));
    row.Set("towers", DescribeTowers());
    // A wave begun at 41.6 s with 230 unspent, where a monster walked 0.75 of its path and 2 lives
    // were lost, reads "42s $230 75% -2". Without waves the row has no such entry.
    for (const Bot::WaveNote& note : diary.waves)
        row.Slot("waves").Push(fmt::format("{:.0f}s ${:.0f} {:.0f}%{}", note.begun, note.money, note.furthest * 100,
                                           note.lifeLost > 0 ? fmt::format(" -{}", note.lifeLost) : ""));
    for (const Building* building : Battle().GetBuildings()) {
        const TilePos tile = kMapGrid.TileAt(building->GetPosition());
        row.Slot("standing")
            .Push(fmt::format("{} {},{} {:.0f}%", building->GetTypeName(), tile.x, tile.y,
                              building->GetHP() * 100 / building->GetMaxHP()));
    }
}

void AddRewards(Json& row)
{
    row.Set("all_clear", Building_IsAllClear());
    row.Set("all_food", Fruit_IsEatAllFruit());
    row.Set("full_life", Battle().GetLife() >= Record::GetInstance().getTree().life);
}

// A job in a child process, and the file through which it answers.
class RunningJob {
public:
    explicit RunningJob(const std::function<Json()>& job)
        : m_File(std::tmpfile(), std::fclose),
          m_Child([&] { return std::fputs(Attempt(job).Dump().c_str(), m_File.get()) >= 0; })
    {
    }

    Json Await()
    {
        std::string text;
        if (m_Child.Succeeds()) {
            // The child's writing leaves the position at the end of the file.
            std::rewind(m_File.get());
            for (int byte; (byte = std::fgetc(m_File.get())) != EOF;)
                text += static_cast<char>(byte);
        }
        // A child that failed leaves the text empty, which does not parse and so becomes the crash
        // row, as does an answer cut short.
        return Json::Parse(text).value_or(Json::Object({{"error", "the game crashed"}}));
    }

private:
    // Catches in the child, so that the error's message can travel through the file like an
    // ordinary row.
    static Json Attempt(const std::function<Json()>& job)
    {
        try {
            return job();
        } catch (const std::runtime_error& error) {
            return Json::Object({{"error", error.what()}});
        }
    }

    // Declared before the child, so that the file is open when the child starts and is closed only
    // after the child object is gone.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_File;
    ChildProcess m_Child;
};

} // namespace

int FairHeroLevel(int levelId)
{
    // Level 1 gives 1, level 22 gives 3, and level 43 or later gives 4.
    return 1 + static_cast<int>(std::ranges::count_if(kHeroRisesAt, [=](int level) { return level <= levelId; }));
}

Json PlayTrial(const PlaytestOptions& options, const Trial& trial)
{
    // Static, because the sink's lambda captures nothing. Only the first error is kept, and it
    // lasts as long as the process, which therefore plays one trial.
    static std::string g_FirstError;
    Log::SetSink([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error && g_FirstError.empty())
            g_FirstError = line;
    });
    Driver game(options);
    game.Start();
    const Level level = LevelOf(trial);
    g_Progress.SelectLevel(trial.level);
    g_Progress.Hard = trial.mode;
    PrepareSave(trial.level, level);
    const GameScene& scene = GsMgr::StartLevel(g_Progress.Chapter->Id, trial.level, trial.mode, level);

    const double begun = Clock::Now();
    // `std::clock` counts this process's processor time, so `wall_ms` does not grow merely because
    // other jobs run alongside.
    const std::clock_t processorBegun = std::clock();
    const Bot::Diary diary = trial.play ? trial.play(game) : Bot::PlayBattle(game, trial.player);
    Json row = Json::Object({{"level", trial.level},
                             {"mode", static_cast<int>(trial.mode)},
                             {"result", static_cast<int>(scene.GetResult())},
                             {"stars", 0},
                             {"time", static_cast<int>(scene.GetRunningTime())},
                             {"life", scene.GetLife()},
                             {"ticks", std::llround((Clock::Now() - begun) * kTicksPerSecond)},
                             {"wall_ms", (std::clock() - processorBegun) * 1000 / CLOCKS_PER_SEC},
                             {"hash", fmt::format("{:016x}", scene.GetStateHash())}});
    if (!Quest::GetInstance().m_Data.empty())
        row.Set("conditions", DescribeConditions(diary));
    if (trial.player == Bot::EPlayer::Thorough)
        AddRewards(row);
    if (trial.verbose)
        AddDetails(row, diary);
    // Taken before the wait for the win screen, which lets the game run on.
    if (!trial.shot.empty())
        game.Shot(trial.shot);
    if (const auto stars = StarsLit(game, scene))
        row.Set("stars", *stars);
    else
        row.Set("error", "the win screen did not come");
    // Set last, so a logged error replaces the message about the win screen.
    if (!g_FirstError.empty())
        row.Set("error", g_FirstError);
    return row;
}

double MarginOf(const std::function<bool(double lifeFactor)>& winsAt)
{
    double won = 0;
    double lowest = kLeastMargin;
    double highest = kMostMargin;
    for (int halving = -1; halving < kMarginHalvings; ++halving) {
        // The geometric mean halves the ratio, not the difference. After a win at 1 the next
        // factor is the root of 1 * 5.6, about 2.37; after a loss it is the root of 0.35 * 1,
        // about 0.59.
        const double factor = halving < 0 ? 1 : std::sqrt(lowest * highest);
        if (winsAt(factor))
            won = lowest = factor;
        else
            highest = factor;
    }
    return won;
}

void RunApart(const std::vector<std::function<Json()>>& jobs, int sideBySide, const std::function<void(Json)>& onRow)
{
    std::deque<RunningJob> running;
    // Each round tops up the running children and then waits for the oldest, which keeps the rows
    // in the order of the jobs. A slow job at the front delays new starts even when later ones are
    // done. The deque leaves the other jobs where they are in memory when one is added or removed
    // at its ends.
    for (auto next = jobs.begin(); next != jobs.end() || !running.empty(); running.pop_front()) {
        while (next != jobs.end() && std::ssize(running) < std::max(sideBySide, 1))
            running.emplace_back(*next++);
        onRow(running.front().Await());
    }
}

} // namespace hg
