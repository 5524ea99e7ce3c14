// Cheats for testers. Only a debug run wires them into a battle.
#pragma once

#include "engine/Touch.h"

namespace hg {

class GameObject;
class GameScene;

inline bool g_CheatDamageOpen = false;

void CheatOnKey(Key key);
// F7: the home falls at once, its count saying so, and the battle is lost as by the last bite.
void CheatFellHome();
// The button that opens the code panel; hidden until F8.
void AddCheatButton(GameScene& scene);
// A number that floats up from the victim.
void CheatDamageOpenText(const GameObject& victim, double damage);

} // namespace hg
