// Doing as a lesson says, the way a player does.
#pragma once

#include "playtest/Driver.h"

namespace hg {

// Reads for a moment, and then touches where the running lesson points. False, at once, when no lesson runs.
bool FollowLesson(Driver& game);

// Follows until no lesson runs. Throws `PlaytestError` when one does not end.
void FinishLessons(Driver& game);

} // namespace hg
