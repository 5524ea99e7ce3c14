// Food and the other pick-ups: how they appear, are picked, are eaten and expire.
#pragma once

#include "core/Slots.h"
#include "engine/Node.h"

namespace hg {

class Fruit;
class Tower;

inline constexpr char kHoneyType[] = "Honey";

inline constexpr int g_FruitMaxCount = 99; // the most food that one tower holds
inline constexpr double g_DelayTime = 0;   // seconds between a pick-up's pop and the moment it can be taken

// The actions of a picked fruit's sprite.
inline constexpr int kFruitShrinkAction = 1;
inline constexpr int kFruitFlightAction = 2;
// A flying fruit's wings are this child of its model.
inline constexpr int kFruitWingsTag = 23;

// The honey that a full pot holds. It is only a figure to show: picked and bought honey may exceed it.
int GetMaxHoney();
bool Fruit_IsClockItem(const std::string& type);
// Adds a new pick-up to the battle at a point, which it keeps as its life and maximum life.
Fruit& Fruit_Place(Ptr<Fruit> fruit, Vec2 point);
// Gives a flying fruit its wings, in place of any that it has.
void Fruit_AddWings(Fruit& fruit);

// Whether some food, and all that the level has, was fed to towers.
bool Fruit_IsEatAllFruit();
// Raises the banner of a feat, with the cakes that the win screen will pay unless it has paid them before.
void ShowFeatBanner(const std::string& picture, int cakes, bool wasPaid);

// Callbacks of the battle core.
void Fruit_OnCreate(Fruit& fruit);
void Fruit_OnTime(Fruit& fruit);
void Fruit_OnDrop(Fruit& fruit);
void Fruit_OnDropEnd(Tower& tower, Fruit& food);
void Fruit_OnSelected(Fruit& fruit);

} // namespace hg
