// The player's finger on pick-ups: a tap collects honey and clock items, a drag feeds food to a tower.
#pragma once

#include "engine/Node.h"

namespace hg {

class GameScene;

// To lie above the map, in the map's space. It takes only the touches that begin on such a pick-up.
NodePtr CreateFruitTouchLayer(GameScene& scene);

} // namespace hg
