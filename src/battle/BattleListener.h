// Connects the battle core's callbacks to the game's rules.
#pragma once

namespace hg {

// Call once at start-up.
void ConnectBattleCore();

} // namespace hg
