// Four rewards a day for the time spent in the game.
#pragma once

namespace hg {

// The panel shows the time at its opening; it does not follow the clock.
void OpenOnlineUI();

} // namespace hg
