// Shows that a player is not stuck.
#pragma once

#include "playtest/monkey/Moves.h"

#include <functional>

namespace hg::Monkey {

// The main menu or a running battle, with nothing over it and buttons that a touch can reach.
bool IsOnSafeGround();

// Searches for safe ground with what any player has: the back key, the buttons in view, a lesson's finger and patience.
// A battle that stands paused with nothing over it must also resume by its own button.
// Throws `PlaytestError` when there is no way out.
void FindWayOut(const std::function<void(const Move&)>& play);

} // namespace hg::Monkey
