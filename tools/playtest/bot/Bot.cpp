/*
 * Runs the bot's loop over a battle that has already started, and keeps a diary of it. Each round
 * clears the view, or else acts, or else watches, so that the game moves on even when there is
 * nothing to do. Notes follow each round, which makes a round the finest step the diary can tell
 * apart.
 */
#include "playtest/bot/Bot.h"

#include "battle/ActorTools.h"
#include "battle/BattleState.h"
#include "battle/Tower.h"
#include "core/Core.h"
#include "engine/Services.h"
#include "playtest/bot/Tactics.h"

#include <algorithm>

namespace hg::Bot {
namespace {

// Measured on the game's clock from the call, so a battle that reaches no result still ends the
// loop.
constexpr double kLongestBattle = 900;
constexpr int kHoardersLastWave = 1;
constexpr double kClumsyPause = 1.2;

void TakeNotes(Diary& diary, int lifeLost)
{
    GameScene& scene = Battle();
    const int wave = scene.GetMonsterCreater().GetCurRound();
    // Only the first time is kept, even if a condition fails later.
    if (!diary.conditionsMet && Quest::GetInstance().IsAllComplete())
        diary.conditionsMet = scene.GetRunningTime();
    // Before the first wave there is no note to write to.
    if (wave == 0)
        return;
    if (diary.waves.empty() || diary.waves.back().wave != wave)
        diary.waves.push_back({.wave = wave, .begun = scene.GetRunningTime(), .money = scene.GetMoney()});
    WaveNote& note = diary.waves.back();
    note.lifeLost += lifeLost;
    for (const Monster* monster : scene.GetMonsters())
        note.furthest =
            std::max(note.furthest, monster->GetMove().GetDistance() / monster->GetMove().GetWayPath().Length());
}

// Puts the menu's first tower on any free tile, and does nothing else.
bool ActNaively(Hands& hands, RandomStream& whim)
{
    const auto first = std::ranges::find_if_not(g_BuildTowers.Towers, Tower_IsAnimal);
    if (first == g_BuildTowers.Towers.end() || Battle().GetMoney() < Tower_GetMoney(*first, 1))
        return false;
    const auto tiles = FreeTiles();
    if (!tiles.empty())
        hands.Buy({.type = *first, .tile = tiles[whim.Int(0, static_cast<int>(tiles.size()) - 1)]});
    return !tiles.empty();
}

// A loss stands only when the second chance has been declined.
bool IsDecided()
{
    return HasResult(Battle()) && Battle().GetResultStep() == 0;
}

} // namespace

Diary PlayBattle(Driver& game, EPlayer player, const std::function<bool()>& isEnough)
{
    if (!GsMgr::GetGameScene())
        throw PlaytestError("no battle is running");
    Plan plan = Plan::Load(Battle().GetLevel(), Battle().GetDupType(), player);
    // The same seed feeds the clumsy player's errors and the naive one's choice of tile, so it
    // repeats both.
    plan.prejudice = game.options.settings.seed.value_or(0);
    Hands hands(game);
    Tactics tactics(hands, plan);
    RandomStream whim(game.options.settings.seed.value_or(0));
    const auto act = [&] {
        // Returning false makes the loop watch instead, which is all the idle player does.
        if (Battle().IsPause() || HasResult(Battle()) || player == EPlayer::Idle)
            return false;
        if (player == EPlayer::Hoarder && Battle().GetMonsterCreater().GetCurRound() > kHoardersLastWave)
            return false;
        return player == EPlayer::Naive ? ActNaively(hands, whim) : tactics.Act();
    };

    Diary diary;
    for (const double end = Clock::Now() + kLongestBattle; !IsDecided() && Clock::Now() < end;) {
        if (isEnough && isEnough())
            break;
        const int life = Battle().GetLife();
        if (!hands.ClearTheView() && !act())
            hands.Watch();
        if (player == EPlayer::Clumsy)
            game.Wait(kClumsyPause);
        // Life regained in a round must not count as a negative loss: from 10 to 8 notes 2, from 8
        // to 9 notes 0.
        TakeNotes(diary, std::max(life - Battle().GetLife(), 0));
    }
    return diary;
}

} // namespace hg::Bot
