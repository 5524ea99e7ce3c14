// Draws a level's map as a floating island in its theme.
#pragma once

#include "engine/Node.h"

namespace hg {

struct Level;

// Adds the ground and the scenery to the map node. The seed decides where decoration is scattered.
void DrawMap(Node& map, const Level& level, int seed);

} // namespace hg
