// What lies at a point of the map. Each answers the first match in the core's order, not the nearest, or null.
#pragma once

#include "core/Enums.h"
#include "core/WayPath.h"

#include <string>
#include <vector>

namespace hg {

class Building;
class Fruit;
class GameObject;
class Monster;
class Tower;

// Only gifts, try-out chests, festival items and flying fruit: the core takes the touches on the others.
Fruit* GameScene_GetFruitByPos(Vec2 point);
GameObject* GameScene_GetMonsterBron(Vec2 point);
Monster* GameScene_GetMonsterByPos(Vec2 point);
Tower* GameScene_GetTowerByPos(Vec2 point);
Building* GameScene_GetBuildingByTilePos(TilePos tile);
GameObject* GameScene_GetObjByPos(EGameObjectType kind, Vec2 point);
Tower* GameScene_GetTowerByTowerType(const std::string& type);

// The centres of the tiles that the building stands on.
std::vector<Vec2> CoveredTileCentres(const Building& building);

} // namespace hg
