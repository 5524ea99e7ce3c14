// Strengthening a tower type, as the level preview and the tower book both offer it.
#pragma once

#include "core/Config.h"

#include <string>

namespace hg {

// In cakes, for the step from that strength level to the next.
int StrengthPrice(const std::string& towerType, int level);
// The attack that the screens show for that strength level.
int ShownAttack(const std::string& towerType, int level);
// The node of the tower's configuration that names the model which the screens show: its top level's, as a rule.
ConfigNode ShownLook(const std::string& towerType);
// Raises the saved level by one and shows the gain. The price is the caller's to take first.
void RaiseStrength(const std::string& towerType);

} // namespace hg
