// The one way to pause, resume and speed up a battle.
#pragma once

namespace hg {

class Node;

// Keeps scene, timers, objects, HUD and the boss's plane in step. Whatever covers the battle holds a resume back.
void GameScene_SetPause(bool pause);
// The player's own pause, from the HUD: it holds the battle until the player ends it, whatever else comes and goes.
void GameScene_SetPlayerPause(bool pause);
bool IsPausedByPlayer();
// A new battle starts with no pause of the player's.
void ResetPlayerPause();
void GameScene_SetSpeedUp(bool speedUp);

// Whether a dialog, a pop-up, a reward, a lesson, the level's opening, the skill's cut-in or the boss's entrance lies
// over the battle, or the player has paused it. The battle runs only when none of them holds it, so whatever removes
// one of them resumes it, and the last to go wins.
bool IsBattleCovered();

// The skill's cut-in or the boss's entrance has paused the battle, and will resume it when it ends.
bool IsPauseHeld();

// Stops or restarts the node's actions, figures and particles, all the way down; let go, its figures play at their own
// pace. What must stand still while a dialog or the battle's pause stands over it is held this way.
void HoldStill(Node& node, bool held);

// Node actions run in real time, so whatever must keep pace with the battle passes its duration through this.
double SpeedUpTime(double seconds);

} // namespace hg
