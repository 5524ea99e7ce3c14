// The coin and the sum that pop up where money is won.
#pragma once

#include "engine/Node.h"

namespace hg {

// Money won under a coin that still stands is added to that coin: a swarm's bounties would hide one another.
void ShowRisingCoin(Node& map, double amount, Vec2 where);

} // namespace hg
