// The fort, and the flying boss who carries its life, throws nets and drops spawners.
#pragma once

#include "core/Enums.h"
#include "engine/Geometry.h"

#include <optional>

namespace hg {

class Building;
class GameObject;
class Monster;

inline constexpr char kFortType[] = "Fort";

// A net keeps the id of its tower in this slot, or 0; a tower keeps the boss's mark in the other.
inline constexpr int kNettedTowerSlot = 0;
inline constexpr int kNetMarkSlot = 3;

// The effect slot of the marker that shows where the flying boss's next skill lands.
inline std::optional<int> g_AimTipEffectTag;

void Fort_OnCreateFort(Building& fort);
void Fort_OnCreateFlyBoss(Monster& boss);
// The fort, or the boss while he carries its life, is destroyed: the win conditions settle the battle.
void Fort_OnDestroy(GameObject& fallen);
// Puts a net down on a tile and disables the tower there, if there is one.
void Fort_LandNet(Building& net, Vec2 point);
// The net that holds the tower; null when there is none.
Building* Fort_GetNetOn(const GameObject& tower);
void Fort_OnDestroyNet(Building& net);
void Fort_RemoveAimTip();
// After a rewind has restored the objects.
void Fort_OnTimeback();

// Redraw the HUD's life bar.
void Fort_OnDamage();
void Boss_OnDamage(const GameObject& boss);

// Multiplies the monster's life by the level's factor for the play mode.
void Monster_AddHp(Monster& monster);

// Callbacks of the battle core. Moves count from 1.
bool Fort_IsCanSelect();
void Fort_BossPrepareSkill(Monster& boss, int move);
void Fort_BossExecuteSkill(Monster& boss, ESkillType skill, int move);
void Fort_BossTimeout(Monster& boss);
void Fort_OnBossFlyAway(Monster& boss);
void Fort_OnCreateMonster(GameObject& spawner);

} // namespace hg
