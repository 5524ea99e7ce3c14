// The full-screen show before a hero's skill, and the end of the skill.
#pragma once

#include "engine/Node.h"

namespace hg {

// Pauses the battle, plays the cut-in, resumes the battle and then runs `then`.
void PlaySkillCutIn(const std::string& heroType, std::function<void()> then);
// The same for the player's own use of the hero on the map, whose skill then acts. Nothing when it cannot be used.
void UseSkillWithCutIn();
// True from the cut-in's start until the skill acts. It holds the pause meanwhile: nothing else should open.
bool IsSkillCutInPlaying();

// Offers honey. With `useSkill`, the skill follows when the player comes back with some.
void GsMgr_ShowHoneyBuy(bool useSkill = false);

// Ends the skill's state and clears away what it, or its lesson, put on the scene.
void RemoveFun();
// A white flash.
void Skill_Finish();

} // namespace hg
