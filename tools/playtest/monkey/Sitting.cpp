/*
 * Plays one run of the game with drawn moves and gathers a report. Each step sends a move through
 * Play, which executes its lines and then checks counts, scene, places and result. Now and then a
 * step also draws a frame or searches for a way out. A broken rule is thrown as PlaytestError and
 * caught in Run, while an error in the game's log is stored by Hear and thrown at the end of the
 * move. The leak check follows once the game is gone.
 */
#include "playtest/monkey/Sitting.h"

#include "Record.h"
#include "core/GameScene.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "platform/Camera.h"
#include "playtest/Command.h"
#include "playtest/monkey/StandIns.h"
#include "playtest/monkey/WayOut.h"

#include <fmt/format.h>

#include <algorithm>

// There only under the address sanitizer.
extern "C" [[gnu::weak]] int __lsan_do_recoverable_leak_check(); // NOLINT(bugprone-reserved-identifier)

namespace hg::Monkey {
namespace {

// Both chances are tried once a step: 7000 steps bring about 10 drawn frames and 28 searches.
constexpr double kDrawChance = 1.0 / 700;
constexpr double kSearchChance = 1.0 / 250;

void CheckCounts()
{
    for (int kind = int(ESaveNumType::Food); kind <= int(ESaveNumType::HolidayScore); ++kind)
        if (const auto count = Record::GetInstance().GetData(ESaveNumType{kind}); count < 0)
            throw PlaytestError(fmt::format("the count of item {} is {}", kind, count));
    const GameScene* battle = GsMgr::GetGameScene();
    if (battle && !(battle->GetMoney() >= 0 && battle->GetLife() >= 0 && battle->GetHoney() >= 0))
        throw PlaytestError(fmt::format("the battle has {} money, {} life and {} honey", battle->GetMoney(),
                                        battle->GetLife(), battle->GetHoney()));
}

class Sitting {
public:
    // Members are built in the order of their declaration, so m_Dice is ready when it seeds first
    // m_Web and then m_Moves. Swapping those two would change what a seed plays.
    Sitting(const Outing& outing, const SittingPlan& plan)
        : m_Plan(plan), m_Dice(plan.seed), m_Web(m_Dice.Next()), m_Moves(m_Dice.Next(), outing.options.settings.debug),
          m_Game(outing.options)
    {
        m_Game.options.web = &m_Web;
        Log::SetSink([this](Log::Level level, std::string_view line) { Hear(level, line); });
    }

    // The sink holds this object's address, so it is taken away before any member is destroyed.
    ~Sitting() { Log::SetSink({}); }

    Json Run()
    {
        m_Game.Start();
        try {
            while (m_Steps < m_Plan.steps && !Director::Get().IsQuitting())
                Step();
            if (!Director::Get().IsQuitting())
                Search();
        } catch (const std::exception& fault) {
            ReportFault(fault.what());
        }
        m_Report.Set("steps", m_Steps);
        m_Report.Set("now", Clock::Epoch());
        Count("played", "ticks", Director::Get().TickCount());
        // A failed save replaces a fault reported earlier, whereas a logged error only fills an
        // empty place, such as one logged while quitting.
        if (!m_Game.Quit())
            m_Report.Set("fault", "the progress could not be saved");
        else if (m_Error && !m_Report.Has("fault"))
            m_Report.Set("fault", *m_Error);
        return m_Report;
    }

private:
    void Step()
    {
        ++m_Steps;
        Play(m_Moves.Next());
        if (m_Dice.Chance(kDrawChance)) {
            Count("played", "frames drawn");
            m_Game.GetCamera().Draw();
        }
        if (m_Dice.Chance(kSearchChance))
            Search();
    }

    void Search()
    {
        Count("played", "searches for a way out");
        Trace("# searching for a way out");
        FindWayOut([this](const Move& move) { Play(move); });
    }

    void Play(const Move& move)
    {
        for (const std::string& line : move) {
            Trace(line);
            if (line.starts_with('#'))
                continue;
            if (const Json answer = Execute(m_Game, line); answer.Has("error"))
                throw PlaytestError(line + ": " + answer["error"].AsString());
        }
        if (m_Error)
            throw PlaytestError(*m_Error);
        CheckCounts();
        WatchScene();
        WatchPlaces();
        WatchResult();
    }

    // A scene that outlives the one after it is held by something, even if no sanitizer would call it lost.
    void WatchScene()
    {
        if (m_Scene.lock() == RunningScene())
            return;
        // With scenes A, B and C in turn, the change to C demands that A is gone; B may still be
        // alive.
        if (!m_SceneBefore.expired())
            throw PlaytestError("an old scene was never freed");
        m_SceneBefore = std::exchange(m_Scene, RunningScene());
        if (const GameScene* battle = GsMgr::GetGameScene())
            Count("levels", std::to_string(battle->GetLevel()));
    }

    void WatchPlaces()
    {
        // Only arrivals are counted: going from battle to battle > dialog counts dialog, and
        // closing it counts nothing.
        const std::vector<std::string> before = std::exchange(m_Places, Places());
        for (const std::string& place : m_Places)
            if (std::ranges::count(before, place) == 0)
                Count("screens", place);
        if (m_Places != before)
            Trace(fmt::format("# step {}: {}", m_Steps, fmt::join(m_Places, " > ")));
    }

    void WatchResult()
    {
        constexpr const char* kTypes[]{"", "plain", "boss", "fort"};
        const GameScene* battle = GsMgr::GetGameScene();
        // A result counts once, when it changes. One other than None can only come from a battle,
        // so the pointer below is not null then.
        const EResult before = std::exchange(m_Result, battle ? battle->GetResult() : EResult::None);
        if (m_Result != before && m_Result != EResult::None)
            Count("results",
                  fmt::format("{} {} {}", battle->GetDupType() == EDupType::Hard ? "hard" : "normal",
                              kTypes[int(battle->GetLevelType())], m_Result == EResult::Win ? "won" : "lost"));
    }

    void Count(const char* group, const std::string& what, std::int64_t amount = 1)
    {
        Json& count = m_Report.Slot("tally").Slot(group).Slot(what);
        count = count.AsInt64() + amount;
    }

    void Hear(Log::Level level, std::string_view line)
    {
        Trace(fmt::format("#   {}", line));
        if (level == Log::Level::Error && !m_Error)
            m_Error = fmt::format("the game logged an error: {}", line);
    }

    void Trace(std::string_view line) const
    {
        if (m_Plan.isTraced)
            fmt::print(stderr, "{}\n", line);
    }

    void ReportFault(std::string_view fault)
    {
        m_Report.Set("fault", fmt::format("{} ({})", fault, fmt::join(Places(), " > ")));
        if (m_Plan.faultShot)
            m_Game.Shot(*m_Plan.faultShot);
    }

    SittingPlan m_Plan;
    Dice m_Dice;
    MoodyWebService m_Web;
    Moves m_Moves;
    Driver m_Game;

    std::int64_t m_Steps = 0;
    Json m_Report;
    std::optional<std::string> m_Error;
    std::vector<std::string> m_Places;
    EResult m_Result = EResult::None;
    // Weak, since a shared pointer here would itself keep the old scene alive.
    std::weak_ptr<Node> m_Scene;
    std::weak_ptr<Node> m_SceneBefore;
};

} // namespace

Json PlaySitting(const Outing& outing, const SittingPlan& plan)
{
    // The temporary is destroyed at the end of this statement, so what the driver still held is
    // released before leaks are sought.
    Json report = Sitting(outing, plan).Run();
    // The weak symbol is null without the sanitizer, so its address is tested before the call.
    if (__lsan_do_recoverable_leak_check && __lsan_do_recoverable_leak_check() != 0 && !report.Has("fault"))
        report.Set("fault", "memory was leaked");
    return report;
}

} // namespace hg::Monkey
