// What the monkey sees of the screen.
#pragma once

#include "engine/Node.h"

#include <string>
#include <vector>

namespace hg::Monkey {

struct Target {
    // Where it lies and what it is called, such as "shopUI/Buy3".
    std::string name;
    Vec2 point;
    // Null for the place that a lesson points at.
    NodePtr widget;

    // Nothing that might take the touch lies over it.
    bool IsExposed() const;
};

// Every widget on the screen that takes touches, and the place that a lesson points at.
std::vector<Target> Targets();
std::vector<Target> ExposedTargets();
// Those in one child of the scene; none for null.
std::vector<Target> TargetsIn(const NodePtr& layer);

// The scene, and whatever lies over it from the bottom up: {"battle", "shopUI", "reward"}.
std::vector<std::string> Places();

// Nothing lies over the scene, and no lesson runs.
bool IsUncovered();
bool IsOnMainMenu();
bool IsBattleRunning();
// The battle has begun and is undecided, but stands still with nothing over it.
bool IsBattleLeftPaused();

} // namespace hg::Monkey
