// What the game's rules assume of a level, beyond what loading it checks. A level that ignores this plays wrong.
#pragma once

#include "core/Level.h"

#include <map>

namespace hg {

using Faults = std::vector<std::string>;
using LevelsById = std::map<int, Level>;

Faults FaultsOfLevel(int id, const Level& level);
// What no two levels may share, and what must come in order.
Faults FaultsBetweenLevels(const LevelsById& levels);
// What the whole campaign must hold somewhere.
Faults GapsInCampaign(const LevelsById& levels);

// The entries of all waves, in order.
std::vector<ConfigNode> WaveEntries(const Level& level);
// The first field of each entry of a list such as "Meat,0.2#Pear,0.1".
std::vector<std::string> TypesIn(const ConfigNode& owner, std::string_view key);
// The obstacles, and the towers, pick-ups and obstacles that may come out of them.
std::vector<std::string> ObstaclesAndContents(const Level& level);
// The build menu's cells, locked or not.
std::vector<std::string> OfferedTowers(const Level& level);

} // namespace hg
