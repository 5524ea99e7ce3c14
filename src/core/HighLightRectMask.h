// The dimming of a lesson, which leaves one spot of the screen bright.
#pragma once

#include "engine/Node.h"

namespace hg::HighLightRectMask {

// Darkens the whole screen but for a rectangle around `centre`. It takes no touches.
NodePtr create(double width, double height, Vec2 centre);

} // namespace hg::HighLightRectMask
