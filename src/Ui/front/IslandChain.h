// The level map's scrolling chain of islands, one for each level, and what a tap on one does.
#pragma once

#include "engine/ScrollView.h"

namespace hg {

// Replaces what the view holds by the chain of the mode of g_Progress, scrolled to the hero.
void BuildIslandChain(const Ptr<ScrollView>& view);

} // namespace hg
