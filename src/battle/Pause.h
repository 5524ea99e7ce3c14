// The one way to pause, resume and speed up a battle.
#pragma once

namespace hg {

// Keeps scene, timers, objects, HUD and the boss's plane in step. A lesson holds a resume back.
void GameScene_SetPause(bool pause);
void GameScene_SetSpeedUp(bool speedUp);

// The skill's cut-in or the boss's entrance has paused the battle, and will resume it when it ends.
bool IsPauseHeld();

// Node actions run in real time, so whatever must keep pace with the battle passes its duration through this.
double SpeedUpTime(double seconds);

} // namespace hg
