// The core's members of Util, and the debug switch.
#pragma once

#include "engine/Node.h"

#include <string>

namespace hg {

// Whether the cheats are on.
bool IsDebug();
void SetDebug(bool debug);

} // namespace hg
