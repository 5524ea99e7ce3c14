// The screens on which a hero is bought and levelled up.
#pragma once

#include "engine/Node.h"

namespace hg::HeroUI {

// The screen of that hero, counted from 1, for the caller to open as a pop-up.
NodePtr InfoUI(int heroIndex, bool showArrows);

} // namespace hg::HeroUI
