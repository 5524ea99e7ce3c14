// One blow of a weapon, which may outlive its tower, and what it does to whatever it meets.
#pragma once

#include "core/Weapon.h"
#include "engine/Geometry.h"

#include <memory>

namespace hg {

class GameObject;
class GameScene;
class Tower;

struct Strike {
    // Draws whether the blow is critical and whether it carries the weapon's buff.
    static Strike Roll(GameScene& scene, const Tower& tower);

    void Hit(GameObject& target, double share = 1) const;
    // Hits `target`, which may be gone, and with a splash weapon everything around the point.
    void Burst(Vec2 point, GameObject* target) const;
    // Shows the weapon's area effect at that radius.
    void ShowArea(Vec2 centre, double radius, int z) const;

    GameScene* scene = nullptr;
    std::shared_ptr<const Weapon> weapon;
    std::string towerType;
    int level = 1;
    MaybeId shooterId;
    bool critical = false;
    bool special = false;
};

} // namespace hg
