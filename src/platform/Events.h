// Turns SDL's mouse and keyboard events into the engine's input.
#pragma once

#include "engine/Geometry.h"

#include <SDL.h>

namespace hg {

// `toScreen` takes the window's coordinates to the screen's points.
void DispatchInput(const SDL_Event& event, const Affine& toScreen);

} // namespace hg
