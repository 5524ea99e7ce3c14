// The one way to pause, resume and speed up a battle.
#pragma once

namespace hg {

// Keeps scene, timers, objects, HUD and the boss's plane in step. Whatever covers the battle holds a resume back.
void GameScene_SetPause(bool pause);
void GameScene_SetSpeedUp(bool speedUp);

// Whether a dialog, a pop-up, a reward, a lesson or the level's opening lies over the battle. The battle runs only
// when none does, so whatever removes one of them resumes it, and the last to go wins.
bool IsBattleCovered();

// The skill's cut-in or the boss's entrance has paused the battle, and will resume it when it ends.
bool IsPauseHeld();

// Node actions run in real time, so whatever must keep pace with the battle passes its duration through this.
double SpeedUpTime(double seconds);

} // namespace hg
