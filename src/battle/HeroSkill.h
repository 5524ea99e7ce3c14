// The hero's skill: whether it can be used, its start for each hero, and its end.
#pragma once

#include "engine/Node.h"

#include <optional>
#include <string>

namespace hg {

class Tower;

// From the start of a skill to the end of its closing flash. Dropped chests wait for it.
inline bool g_isDoSkill = false;

bool Tower_IsCanUseSkill(const Tower* hero);
// With `pay` false the caller has paid already.
void Tower_UseSkill(Tower& hero, bool pay = true);
// Takes a free use of the running trial, or else one honey, and redraws the skill button.
void Tower_PayForSkill();
void Tower_AddAnimSkillTip(const Tower& hero);
void Tower_ScreenRipple(const Tower& hero);
// What a skill shows plays on the battle's clock, though node actions run in real time: while the battle is held by
// anything but the skill's own cut-in or prelude, the show stands still, and it goes on where it was once the battle
// runs again, for the battle time that it has left.
void KeepToTheBattle(const NodePtr& show);

// Callbacks of the battle core.
void Tower_OnUseSkill(Tower& hero);
void Tower_OnSkillExecute(Tower& hero);
void Tower_OnSkillUpdate(Tower& hero);
void Tower_OnSkillConter(Tower& hero);
void Tower_OnSkillIsReady(const std::string& type);
void Tower_ClearCD(Tower& hero);
void Tower_ResetCD(Tower& hero, std::optional<double> seconds);

} // namespace hg
