// Scenes that show one resource by itself, for whoever draws it.
#pragma once

#include "engine/Node.h"

namespace hg {

// A layout as it is, a picture or a particle system in the middle, or a skeleton with a strip of frames for each
// movement. Naming a movement shows only that one, in more frames. Throws `PlaytestError` for a missing file.
NodePtr Exhibit(std::string_view file, std::string_view movement = {});

} // namespace hg
