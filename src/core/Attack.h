// What each kind of attack does when a tower lets fly.
#pragma once

#include "engine/Geometry.h"

namespace hg {

class GameObject;
class GameScene;
class Tower;

// `target` is null when it died during the wind-up; the attack then goes to `aimPoint`.
void Attack(GameScene& scene, Tower& tower, GameObject* target, Vec2 aimPoint);

} // namespace hg
