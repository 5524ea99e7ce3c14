// The win and lose screens.
#pragma once

#include "Enum.h"

namespace hg {

// Closing the replay offer of a failed win condition loses the battle.
inline constexpr bool g_TaskFailFlag = true;

namespace ResultUI {

// Opens the result of the battle that has just ended, and stores and rewards a win.
void Create(bool win, int chapterId, int levelId, EDupType mode);

} // namespace ResultUI
} // namespace hg
