// The pop-up that lists the battle's win conditions.
#pragma once

#include "engine/Node.h"

namespace hg::QuestUI {

// Pauses the battle until it is closed. The caller opens it as a pop-up.
NodePtr Create();

} // namespace hg::QuestUI
