// The rules of towers and of the hero: prices, strength, entering and leaving the map.
#pragma once

#include "engine/Geometry.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace hg {

class GameScene;
class Tower;

inline constexpr int kTowerTopLevel = 3;
inline constexpr double kHeroHintHeight = 100; // of the upgrade hint above a hero
inline constexpr char kMoneyBoxType[] = "MoneyBox";
inline constexpr char kRandomType[] = "Random";

// Every g_EachStrengthLevel levels of the campaign, heroes hit g_TowerPer times as hard.
inline constexpr int g_EachStrengthLevel = 3;
inline constexpr double g_TowerPer = 1.2;

// The strength level of each tower type in the coming battle; absent until a level preview has been opened.
inline std::optional<std::map<std::string, int>> g_TowerStrengLvlList;

constexpr int RecommendedStrength(int levelId)
{
    return (levelId + g_EachStrengthLevel - 1) / g_EachStrengthLevel;
}
// The most that a saved strength level counts for in that level.
constexpr int StrengthCap(int levelId)
{
    return RecommendedStrength(levelId) + 2;
}
// The hero's strength factor in the chosen level.
double Tower_getEquipPower();

// A type without configuration is no hero, costs nothing and has no pictures.
bool Tower_IsAnimal(const std::string& type);
int Tower_GetMoney(const std::string& type, int level);
std::string Tower_GetIcon(const std::string& type);
std::string Tower_GetSkillIcon(const std::string& type);

int Tower_GetLvUpMoney(const Tower& tower); // 0 at the top level
int Tower_GetBackMoney(const Tower& tower);
int Tower_GetMoveCost(const Tower& tower);
// What the "Random" entry builds on that tile.
std::optional<std::string> Tower_GetRandomTower(Vec2 point);

// Books that the player has acted, so that a battle that is not won costs stamina.
void MarkStaminaDue(GameScene& scene);

// Null outside a battle and for an unknown type.
Tower* Tower_Create(const std::string& type, int level, Vec2 point);
// Stands a new tower on a tile. Tower_OnBuild is the caller's to run.
void Tower_Place(const std::shared_ptr<Tower>& tower, Vec2 point);
void Tower_Remove(Tower& tower);
void Tower_OnRemove(Tower& tower);
// The bookkeeping for every tower that enters the map. `isChange` marks one that the "Random" entry drew.
void Tower_OnBuild(Tower& tower, bool showEffect, bool isChange = false);
void Tower_ShowBuildEffect(Tower& tower, bool isChange = false);
// The caller checks level and money first, and takes the price afterwards.
void Tower_LevelUp(Tower& tower);
// Gives the model the skeleton, scales and offset of the tower's present level.
void Tower_ShowLevel(Tower& tower);
double Tower_GetModelOffsetY(const Tower& tower);
void Tower_CheckLvUpTip(Tower& tower);
void Tower_Selected(Tower& tower);
void Tower_UnSelected(Tower* tower = nullptr);

// The hero on the map; null when there is none, and outside a battle.
Tower* Tower_GetAnimalTower();
// Replaces the hero, keeping its place, food and buffs.
// False when none stands, it is of that type already, or the battle has a result.
bool Tower_ChangeAnimal(const std::string& type, int level);
void Tower_RefreshAOEBuff(const Tower& hero);
void Tower_RefreshBuff(const Tower& hero, Tower& other);
// Takes the hero's aura from the towers inside it.
void Tower_WithdrawAOEBuff(const Tower& hero);
std::string Tower_GetAnimBuffEftName();
void Tower_SetWeaponShow(Tower& hero, bool visible);
bool Tower_CanRaiseSkill(const Tower& hero);

// Callbacks of the battle core.
void Tower_BeforeCreate(Tower& tower);
void Tower_OnCreate(Tower& tower, bool showEffect);
void Tower_InitOnBuild(Tower& tower);
void Tower_OnAttack(Tower& tower);
void Tower_getPower(double base);
void Tower_BombSound();

} // namespace hg
