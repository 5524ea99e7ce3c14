// The pop-up that lists the battle's win conditions.
#pragma once

#include "engine/Node.h"

namespace hg {

struct QuestEntry;

namespace QuestUI {

// Pauses the battle until it is closed. The caller opens it as a pop-up.
NodePtr Create();
// The picture, scaled so that its larger side is that long.
NodePtr CreateIcon(const std::string& picture, double side);
// The seal of a condition that is met or has failed.
NodePtr CreateStamp(const QuestEntry& entry);

} // namespace QuestUI
} // namespace hg
