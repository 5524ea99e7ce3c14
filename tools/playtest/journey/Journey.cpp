/*
 * Plays the campaign from the title screen in a single game and sums it up as JSON. Travel gathers
 * faults from the log, then lets a Traveller pass the levels in order, first Normal and then Hard.
 * For each battle the errands prepare the save and enter, the bot plays, and the errands lead back
 * to the menu before the row goes to the route's callback. A PlaytestError ends the trip early,
 * but the summary is still made from what was reached.
 */
#include "playtest/journey/Journey.h"

#include "Record.h"
#include "Ui/front/Progression.h"
#include "battle/ActorTools.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "guidance/TutorialConfig.h"
#include "playtest/Command.h"
#include "playtest/Trial.h"
#include "playtest/journey/Errands.h"
#include "util/Dates.h"

#include <algorithm>
#include <set>

namespace hg::Journey {
namespace {

using Bot::EPlayer;

// Retries after the first good attempt, so a level gets at most four of those, with 0, 1, 2 and 3
// buffs.
constexpr int kMostRetries = 3;
constexpr int kBattlesADay = 12;
// In the log when a lesson does not find the widget that it points at.
constexpr char kLostFinger[] = "EEEEEEEEEError";

// A beginner's first go at these levels. The good player would forestall the lessons that such a one needs.
constexpr std::pair<int, EPlayer> kFumbles[] = {
    {2, EPlayer::Naive}, {3, EPlayer::Naive}, {4, EPlayer::Idle}, {4, EPlayer::Hoarder}};

Record& Save()
{
    return Record::GetInstance();
}

class Traveller {
public:
    Traveller(Driver& game, const Route& route) : m_Game(game), m_Route(route), m_Errands(game) {}

    void Travel()
    {
        // This already leads into the first battle, which is why Play does no preparing for it.
        m_Errands.Begin();
        for (int level = 1; level <= m_Route.lastLevel; ++level)
            Pass(level, EDupType::Normal);
        // The unlock is asked for before each level. If Hard is still locked after the Normal
        // levels, the trip simply ends, without a fault.
        for (int level = 1; level <= m_Route.lastLevel && IsHardModeUnlocked(); ++level)
            Pass(level, EDupType::Hard);
    }

    Json Summary() const
    {
        Json summary =
            Json::Object({{"battles", m_Battles},
                          {"retries", m_Retries},
                          {"weak", m_WeakBattles},
                          {"passed_normal", Save().GetTotalPassCount(EDupType::Normal)},
                          {"passed_hard", Save().GetTotalPassCount(EDupType::Hard)},
                          {"stars", Save().GetCurStars(EDupType::Normal) + Save().GetCurStars(EDupType::Hard)},
                          {"cakes_earned", m_Errands.Cakes().earned},
                          {"cakes_spent", m_Errands.Cakes().spent},
                          {"lessons", Json::Array()},
                          {"lessons_missed", Json::Array()}});
        // Both lists follow the order of the tutorial table, not the order in which the lessons
        // were met.
        for (const TutorialEntry& lesson : Tutorials())
            summary.Slot(m_Lessons.contains(lesson.name) ? "lessons" : "lessons_missed").Push(lesson.name);
        return summary;
    }

private:
    // Returns only once the good player has won. If it loses with 0, 1, 2 and 3 buffs, m_Retries
    // has grown by three and the fourth loss throws, which ends the whole trip.
    void Pass(int level, EDupType mode)
    {
        // The outcome of a fumble is ignored, and it counts as a battle but not as a retry. Level
        // 4 is thus played at least three times: by Idle, by Hoarder and by the good player.
        for (const auto& [fumbled, player] : kFumbles)
            if (fumbled == level && mode == EDupType::Normal)
                Play(level, mode, player);
        // The bot would lose again in just the same way, so each retry brings one more level buff.
        for (int retries = 0; !Play(level, mode, EPlayer::Good, retries); ++retries, ++m_Retries)
            if (retries == kMostRetries)
                throw PlaytestError(fmt::format("level {} is lost even with {} buffs", level, retries));
    }

    // The order decides where cakes go: rewards come first because they may bring some, then the
    // hero is raised, and buffs and towers get what is left.
    void Prepare(int level, EDupType mode, int buffs)
    {
        m_Errands.ClaimRewards();
        m_Errands.RaiseHero(FairHeroLevel(level));
        m_Errands.EnterBattle(level, mode, buffs);
    }

    bool Play(int level, EDupType mode, EPlayer player, int buffs = 0)
    {
        // The counter goes up for the first battle too, but only later ones are prepared, since
        // Begin has already entered that one.
        if (m_Battles++ > 0)
            Prepare(level, mode, buffs);
        const int hero = Save().GetSkillLvl(Save().GetUseTower());
        // For the first battle WentInWeak is still false, so only the hero's level can make it
        // weak.
        const bool weak = m_Errands.WentInWeak() || hero < FairHeroLevel(level);
        m_WeakBattles += weak;
        Bot::PlayBattle(m_Game, player);

        // Result, time and life are read here because LeaveBattle goes on to the main menu.
        const EResult result = Battle().GetResult();
        Json row = Json::Object({{"level", level},
                                 {"mode", static_cast<int>(mode)},
                                 {"player", Bot::NameOf(player)},
                                 {"result", static_cast<int>(result)},
                                 {"time", static_cast<int>(Battle().GetRunningTime())},
                                 {"life", Battle().GetLife()},
                                 {"hero", hero},
                                 {"buffs", buffs},
                                 {"weak", weak}});
        // After battles 12, 24 and so on, the clock jumps a day while the result is still up, so
        // the errands meet the new day on the way out.
        if (m_Battles % kBattlesADay == 0)
            m_Game.SetClock(Clock::Epoch() + kSecondsPerDay);
        m_Errands.LeaveBattle();
        NoteLessons();
        // Stars and cakes are read after leaving, so that they include what the way out brought.
        row.Set("stars", Save().GetLevelStar(mode, ChapterOfLevel(level), level));
        row.Set("cakes", Save().GetData(ESaveNumType::Food));
        m_Route.onBattle(row);
        return result == EResult::Win;
    }

    // The save forgets a battle's own lessons when the next one begins.
    void NoteLessons()
    {
        // A lesson counts when it is finished under either value of the flag. The set keeps
        // earlier finds, so asking after each battle loses none.
        for (const TutorialEntry& lesson : Tutorials())
            if (Save().TutorialHasFinished(std::string(lesson.name), true) ||
                Save().TutorialHasFinished(std::string(lesson.name), false))
                m_Lessons.insert(lesson.name);
    }

    Driver& m_Game;
    const Route& m_Route;
    Errands m_Errands;
    // Holds views, not copies, so the names in the tutorial table must outlive it.
    std::set<std::string_view> m_Lessons;
    int m_Battles = 0;
    int m_Retries = 0;
    int m_WeakBattles = 0;
};

} // namespace

Json Travel(const PlaytestOptions& options, const Route& route)
{
    Json faults = Json::Array();
    // Set before the driver exists, so that errors during start-up are caught as well. The sink
    // refers to the local faults, hence it is taken off again before they go out of scope.
    Log::SetSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error || line.find(kLostFinger) != line.npos)
            faults.Push(std::string(line));
    });
    Driver game(options);
    game.Start();
    Traveller traveller(game, route);
    try {
        traveller.Travel();
    } catch (const PlaytestError& error) {
        faults.Push(error.what());
    }
    Log::SetSink({});
    // Reads the total from the save itself, so a purchase is noticed whichever screen it was made
    // on.
    if (Execute(game, "record")["record"]["m_LogData"]["recharge"].AsDouble() > 0)
        faults.Push("something was bought for real money");
    Json summary = traveller.Summary();
    summary.Set("faults", faults);
    return summary;
}

} // namespace hg::Journey
