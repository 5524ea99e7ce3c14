// The main menu's centre: one hero at a time, with his story and the button that buys or raises him.
#pragma once

#include "engine/Node.h"

namespace hg {

// Wires the carousel of the menu that g_ChooseHeroWidget holds, and shows that hero. Hero indexes count from 1.
void SetUpHeroCarousel(const NodePtr& center, int heroIndex);

int GetHeroUseIndex();
// The last hero that the player does not own.
std::optional<int> GetHeroNoBuyIndex();

} // namespace hg
