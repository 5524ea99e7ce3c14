// What can be shot at in the current step: every visible, unshielded monster, and the player's focus target.
#pragma once

#include "engine/Geometry.h"

#include <vector>

namespace hg {

class GameObject;
class GameScene;

// Positions are packed side by side, because every tower and shot scans them. Whatever is answered is still alive.
class Targets {
public:
    void Collect(const GameScene& scene);

    // How far from its centre an object can be hit.
    static double BodyRadius(const GameObject& object);
    // A circle touches a target when it reaches the target's body, not only its centre.
    static bool Reaches(Vec2 centre, double radius, const GameObject& target);
    static bool CanBeShot(const GameObject& object);

    std::vector<GameObject*> InCircle(Vec2 centre, double radius) const;
    std::vector<GameObject*> OnLine(Vec2 from, Vec2 to, double halfWidth) const;
    // The monster in reach that has the least way left to the home.
    GameObject* MostUrgent(Vec2 centre, double radius) const;
    // The nearest in reach whose id is not listed.
    GameObject* Nearest(Vec2 centre, double radius, const std::vector<int>& spared) const;

private:
    struct Entry {
        Vec2 position;
        double radius;
        double wayLeft;
        GameObject* object;
    };

    template <class Visit>
    void ForEachInCircle(Vec2 centre, double radius, Visit visit) const;

    std::vector<Entry> m_Entries;
};

} // namespace hg
