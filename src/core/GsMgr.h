// Starts battles and finds the running one.
#pragma once

#include "core/Enums.h"

namespace hg {

class GameScene;
struct Level;

namespace GsMgr {

// Builds the level, paused and in its count-down, makes it the running scene and makes the set-up callbacks.
// A level or table with a bad value is logged and refused: the answer is false and the screen stays as it is.
bool CreateLevel(int chapterId, int levelId, EDupType mode);

// The same for a level that has been read already.
GameScene& StartLevel(int chapterId, int levelId, EDupType mode, Level level);

// Null outside a battle.
GameScene* GetGameScene();

} // namespace GsMgr

} // namespace hg
