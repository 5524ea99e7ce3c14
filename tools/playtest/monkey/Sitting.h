// The monkey at one run of the game, from its start to its exit.
#pragma once

#include "playtest/monkey/Outing.h"

namespace hg::Monkey {

struct SittingPlan {
    std::uint64_t seed = 0;
    std::int64_t steps = 0;
    // Every line played and the game's log go to standard error.
    bool isTraced = false;
    // A picture of the frame in which a fault showed.
    std::optional<std::string> faultShot;
};

// Starts the game, so it needs a process of its own. It ends early when the game is quit or a fault shows.
// Answers "steps", "now", "tally" (how often it came to each screen, and more) and perhaps "fault".
Json PlaySitting(const Outing& outing, const SittingPlan& plan);

} // namespace hg::Monkey
