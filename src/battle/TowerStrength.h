// Settles how strong the towers of the coming battle are.
#pragma once

namespace hg {

class ConfigNode;

// Fills g_TowerStrengLvlList anew for the level. A tower that is met for the first time is given the recommended
// strength, and keeps it. True when the level's cap holds some tower back.
bool FillTowerStrengthList(const ConfigNode& levelData, int levelId);

} // namespace hg
