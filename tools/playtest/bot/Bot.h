// Plays the running battle through touches. It reads the battle's state, and changes nothing but by a touch.
#pragma once

#include "playtest/Driver.h"
#include "playtest/bot/Plan.h"

namespace hg::Bot {

struct WaveNote {
    int wave = 0;
    double begun = 0;
    double money = 0; // unspent when it began
    int lifeLost = 0;
    double furthest = 0; // the share of its path that a monster walked
};

// What was seen along the way.
struct Diary {
    std::vector<WaveNote> waves;
    std::optional<double> conditionsMet;
};

// From wherever the battle stands to its result, or until it is plain that none will come or `isEnough` says so.
Diary PlayBattle(Driver& game, EPlayer player = EPlayer::Good, const std::function<bool()>& isEnough = {});

} // namespace hg::Bot
