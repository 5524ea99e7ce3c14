// The things that towers throw. Each function adds one to the strike's battle.
#pragma once

#include "core/Strike.h"

namespace hg::Shots {

// Follows its target, and goes on to the nearest other one for each further target of the weapon.
void Homing(const Strike& strike, Vec2 from, const GameObject& target);
// Flies straight and hits everything that it passes.
void Piercing(const Strike& strike, Vec2 from, Vec2 direction);
// Flies straight and bursts on the first thing that it meets.
void Rocket(const Strike& strike, Vec2 from, Vec2 direction);
// Swings out and back, and hits what it passes each way.
void Boomerang(const Strike& strike, Vec2 from, Vec2 direction);

} // namespace hg::Shots
