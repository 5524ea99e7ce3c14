// How the upgrade screens show what a purchase changes.
#pragma once

#include "engine/Node.h"

namespace hg {

// Replaces the field's content by the present value and, if there is one, an arrow to the next in green.
void ShowStep(Node& field, const std::string& now, const std::optional<std::string>& next = {}, double fontSize = 24);

} // namespace hg
