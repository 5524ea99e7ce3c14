// Paying for the hero's skill and letting it loose.
#pragma once

#include <optional>
#include <string>

namespace hg {

// Follows the cut-in. Two heroes play a prelude first, with the battle paused.
void GameScene_UseAnimSkill();
bool IsSkillPreludePlaying();

// Of the hero on the map, and of the hero in use in the save.
std::optional<std::string> GameScene_GetAnimalTowerSkillIcon();
std::optional<std::string> GameScene_GetAnimalTowerSkillIconByConfig();

} // namespace hg
