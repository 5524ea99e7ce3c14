// What the tips of some lessons speak of, besides what their fingers point at: their drawings stay in sight.
#pragma once

#include "engine/Node.h"

#include <vector>

namespace hg {

// All of the level's preview but the best time, over which its lessons speak.
std::vector<NodePtr> InSight_Preview();
// The hero and the home tree with its life, which a tip on the map leaves in sight.
std::vector<NodePtr> InSight_HeroAndHome();
// The home tree and its life.
std::vector<NodePtr> InSight_Home();
// Every tower of the battle and its upgrade arrow, but the one that LvUp points at.
std::vector<NodePtr> InSight_OtherTowers();

} // namespace hg
