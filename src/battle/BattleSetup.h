// Gives a newly built level what the game owns: hero, life, build lists, background, level buffs and listeners.
#pragma once

#include "engine/Geometry.h"

#include <string>

namespace hg {

class Building;
class GameScene;

// The core's set-up callbacks, in their order.
void GameScene_BeforeInit(GameScene& scene);
void GameScene_OnInitBuilding(Building& building);
void GameScene_OnCreate(const std::string& name, Vec2 point);
void GameScene_AddLevelBg();
void GameScene_OnInit(GameScene& scene);

// Draws the monster that carries honey from "type,chance#type,chance". A key new to the save picks the first.
void GameScene_DropHoneyMonster(const std::string& list, const std::string& onceKey);

// The running level's own background, else the chapter's.
std::string GameScene_GetChapterBgPath(int chapterId);

// Counts the food that the map and the waves hold now; GetFruitCount is that count as it was at set-up.
int GameScene_GetAllFoodCount();
int GameScene_GetFruitCount();

} // namespace hg
