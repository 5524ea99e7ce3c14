// One battle of the campaign, played by the bot in a game of its own from a fair save.
#pragma once

#include "engine/Json.h"
#include "playtest/bot/Bot.h"

namespace hg {

struct Trial {
    int level = 1;
    EDupType mode = EDupType::Normal;
    Bot::EPlayer player = Bot::EPlayer::Good;
    // On the monsters' life, to find how much room a level leaves.
    double lifeFactor = 1;
    bool verbose = false;
    // A picture of the battle's end is written here.
    std::string shot;
    // Plays the battle in place of the plain bot, for whoever measures it.
    std::function<Bot::Diary(Driver&)> play;
};

// The level that the first hero has by then, when the cakes that strengthening leaves over go to him.
int FairHeroLevel(int levelId);

// Starts a game, so a process can do it once. docs/bot.md describes the row.
Json PlayTrial(const PlaytestOptions& options, const Trial& trial);

// The highest of the monster life factors tried at which the player won, found by halving the gap between a win and a
// loss. Winning need not rise steadily with life, so the player may also win above it and lose below it. Normal
// strength is played first, so that a figure of 1 or more says that the level is won as it stands, and one below 1
// that it is lost; 0 says that no life tried was won.
double MarginOf(const std::function<bool(double lifeFactor)>& winsAt);

// Runs each job in a process of its own, so many side by side, and hands their rows over in order.
// A job that throws or crashes gives {"error": "..."}.
void RunApart(const std::vector<std::function<Json()>>& jobs, int sideBySide, const std::function<void(Json)>& onRow);

} // namespace hg
