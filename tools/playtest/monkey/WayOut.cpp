#include "playtest/monkey/WayOut.h"

#include "battle/Pause.h"
#include "playtest/Driver.h"
#include "playtest/Screen.h"

#include <fmt/format.h>

#include <algorithm>

namespace hg::Monkey {
namespace {

using Play = std::function<void(const Move&)>;

constexpr int kMostTries = 400;
constexpr int kLongestHeldPause = 15; // seconds
constexpr Vec2 kBareSpot{320, 130};

struct Way {
    std::string name;
    Move move;
};

std::vector<Way> Ways()
{
    std::vector<Way> ways{{"back", {"key back"}}, {"wait", {"wait 1"}}, {"anywhere", TapAt(kBareSpot)}};
    for (const Target& target : ExposedTargets())
        ways.push_back({target.name, TapAt(target.point)});
    return ways;
}

void Resume(const Play& play)
{
    for (int second = 0; second < kLongestHeldPause && IsBattleLeftPaused() && IsPauseHeld(); ++second)
        play({"wait 1"});
    // The first tap may only close a menu of the map.
    for (int tap = 0; tap < 2 && IsBattleLeftPaused(); ++tap)
        play({"tap Button_Pause", "wait 0.3"});
    if (IsBattleLeftPaused())
        throw PlaytestError("the battle is paused with nothing over it, and does not resume");
}

} // namespace

bool IsOnSafeGround()
{
    return (IsOnMainMenu() || IsBattleRunning()) && std::ranges::any_of(Targets(), &Target::IsExposed);
}

// In each place it takes the way that it has tried least, which sooner or later walks out of any maze.
void FindWayOut(const Play& play)
{
    std::map<std::string, int> tries;
    for (int count = 0; count < kMostTries; ++count) {
        if (IsBattleLeftPaused())
            Resume(play);
        if (IsOnSafeGround())
            return;
        const std::string place = fmt::format("{}: ", fmt::join(Places(), " > "));
        const Way way = std::ranges::min(Ways(), {}, [&](const Way& each) { return tries[place + each.name]; });
        ++tries[place + way.name];
        play(way.move);
        play({"wait 0.5"});
    }
    throw PlaytestError(fmt::format("{} tries found no way out", kMostTries));
}

} // namespace hg::Monkey
