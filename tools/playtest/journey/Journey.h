// A new player's whole way through the campaign, in one game, by touches alone and with earned cakes only.
#pragma once

#include "Campaign.h"
#include "engine/Json.h"
#include "playtest/Driver.h"

namespace hg::Journey {

struct Route {
    // Normal up to this level, and then Hard, if that is open by then.
    int lastLevel = kLevelCount;
    std::function<void(const Json&)> onBattle = [](const Json&) {};
};

// Starts a game, so a process can do it once. docs/bot.md describes the rows and the summary that it gives.
Json Travel(const PlaytestOptions& options, const Route& route);

} // namespace hg::Journey
