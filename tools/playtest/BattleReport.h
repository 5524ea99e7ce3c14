// The running battle as the playtest tool prints it.
#pragma once

#include "engine/Json.h"

namespace hg {

// Throws `PlaytestError` outside a battle.
Json BattleReport();

} // namespace hg
