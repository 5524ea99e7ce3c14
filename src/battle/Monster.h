// How a monster appears, and what it leaves behind.
#pragma once

#include "engine/Geometry.h"
#include "engine/Scheduler.h"

#include <optional>
#include <string>

namespace hg {

class Monster;

inline constexpr char kBossType[] = "BossQuillard";
inline constexpr char kFlyBossType[] = "FlyQuillard";

// From a wave's start until one of its monsters has released the wave's flying fruit.
inline bool g_isCreateFlyFruit = false;
// Opens the newest dropped gift box or trial chest.
inline Timer g_GiftOpenScheduler;

void Monster_OnCreate(Monster& monster);
// The death of an ordinary monster while the battle has no result.
void Monster_OnDead(Monster& monster, const std::string& towerType);
// Makes the drop of the monster's wave entry on its tile, unless that drop's once-only key is used up.
void Monster_DropLoot(const Monster& monster);
// Drops one pick of a list such as "Orange,0.25#Pear,0.25".
void Monster_CreateFruit(const std::string& dropList, Vec2 point);
// Releases each entry of a list such as "Orange,1,400#Pear,0,300,60,40": type, side, height and speeds.
void Monster_CreateFlyFruit(const std::string& list);

// The entry of a drop list that a draw from [0, 1) picks.
std::optional<std::string> PickDrop(const std::string& dropList, double draw);

} // namespace hg
