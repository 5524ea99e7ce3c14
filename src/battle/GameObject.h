// What the game does when an object is hurt, thrown back or killed, and the fort's taunt.
#pragma once

#include <string>

namespace hg {

class Building;
class GameObject;
class Monster;

// When the fort was last hit, by the wall clock.
inline double g_LastAttTime = 0;

// The tower type is empty when no tower dealt the damage.
void GameObject_OnDamage(GameObject& victim, const std::string& towerType, double damage, double maxHP,
                         double hpBefore);
void GameObject_OnDead(GameObject& object, const std::string& towerType);
void GameObject_AttackBackAction(Monster& monster);
// Counts a beaten antagonist for the daily tasks.
void Monster_CheckDayAchievement(const GameObject& object);

Building* GameObject_GetFort();
// A fort that has been left alone for a while asks to be hit.
void GameObject_AttStatusUpdate();
void GameObject_ClearFortHitMeTip();

} // namespace hg
