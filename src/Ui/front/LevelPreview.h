// The parts of the level preview, each of which fills its own area of the pop-up's `Center`.
#pragma once

#include "core/Config.h"
#include "engine/Node.h"

namespace hg {

inline constexpr char kPreviewName[] = "LevelTip";

// The star times, the player's best and the win conditions of the level of g_Progress.
void ShowLevelRecord(const Node& preview, const ConfigNode& level);
// How far the bar from one star to three is filled, in percent; nothing where it cannot be said.
std::optional<double> StarProgress(int stars, double bestTime, double star2, double star3);

// The level's towers. This also settles their strength in the coming battle.
void SetUpTowerRow(const NodePtr& center, const ConfigNode& level);
// Whether some tower of the open preview is below the recommended strength.
bool HasWeakTowers();
// Opens the panel that offers to strengthen those.
void UpdateForceStartUI();

// The four level buffs, none of them picked, and their help page.
void SetUpLevelBuffs(const NodePtr& center);

} // namespace hg
