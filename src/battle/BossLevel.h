// The boss level: its countdown, the entrance by plane, and the boss's nets and shields.
#pragma once

#include "engine/Node.h"

#include <vector>

namespace hg {

class GameScene;
class Model;
class Monster;
class Tower;

// A monster's model shows the shield that the boss grows on it, and the hint to tap it, under these tags.
inline constexpr int kGrowingShieldTag = 1000;
inline constexpr int kShieldHintTag = 1001;
// The countdown is this child of the HUD's boss bar.
inline constexpr int kBossCountdownTag = 105;

// What the boss level has put on the map. Effect slots are reused, so these hold the nodes and not their numbers.
inline std::vector<Handle<>> g_BossAimTipEffectTag;
inline std::vector<Handle<>> g_bossNetTag;
inline std::vector<Handle<>> g_bossWudiEffectTag;
inline Handle<> g_bossTypePXTag; // the crate on the gate
inline bool g_bossTypeFlip = false;

// Redraws the countdown and, on a due second, lets the boss use a skill.
void Boss_TimeUpdate();
// The time limit, with the seconds that pick-ups have added.
int Boss_GetGameTime();
void Boss_AddTime(double seconds);
void Boss_OnDead();
// The level teaches that a tap breaks a shield.
bool Boss_TeachesShields(const GameScene& scene);
// Announces the countdown.
void GameScene_DoAction();
// The level's only wave begins with the boss, who then needs no entrance.
bool GameScene_IsOnlyBoss();

// One skill: nets if the draw and the towers allow them, else shields.
void Boss_UseSkill(Monster& boss);
Tower* Boss_GetSkillTower(const Monster& boss);
// From min to max; the smaller, the likelier.
int Boss_GetRandomData(int min, int max);
// Takes away every net, marker and shield that is still on its way. None of them lands.
void Boss_CancelSkills();
void Boss_CancelShields();

// Points are on the map.
struct PlaneFlight {
    Ptr<Model> plane;
    Vec2 start;
    Vec2 end;
    Vec2 drop;
};

// Puts the plane on the map under the tag EPhy::Boss, and sets g_bossTypeFlip.
PlaneFlight CreatePlaneAnim();
// The entrance: the battle stands still while the plane drops its crate on the gate.
void ELevelTypeBossStartAnim();
bool Boss_IsEntering();
void Boss_RemoveCrate();
// After a rewind: clears the map of plane and crate, and lets the boss enter again.
void Boss_OnTimeBack(GameScene& scene);

} // namespace hg
