// Connects the battle core's callbacks to the game's rules.
#pragma once

namespace hg {

void ConnectBattleCore();

} // namespace hg
