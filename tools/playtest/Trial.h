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

// Runs each job in a process of its own, so many side by side, and hands their rows over in order.
// A job that throws or crashes gives {"error": "..."}.
void RunApart(const std::vector<std::function<Json()>>& jobs, int sideBySide, const std::function<void(Json)>& onRow);

} // namespace hg
