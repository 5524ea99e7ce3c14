// The title screen.
#pragma once

#include "engine/Node.h"

namespace hg {

namespace LoginUI {

// Rebuilds the save record from its file, then builds the screen; null when its layout is broken.
// On the first start the logo flies in.
NodePtr Create(bool first = false);

} // namespace LoginUI

// The quit flow of the title screen and the main menu.
void BeforeOpenQuitAlert();

} // namespace hg
