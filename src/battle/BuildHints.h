// Overlays on the map: where towers can go, which towers are fed, and what the hero's aura reaches.
#pragma once

#include "core/WayPath.h"

#include <optional>
#include <vector>

namespace hg {

class GameScene;
class Tower;

// The hero's range tips are the map's child with this tag plus the hero's id.
inline constexpr int G_AnimTowerRangeTipTag = 800000;

struct TileMark {
    Vec2 pos;
    int index = 0; // its tag on the map
};

inline std::vector<TileMark> g_SpaceEffect;   // the free tiles at the start of play
inline std::vector<TileMark> g_SpaceBgEffect; // the grid pictures now on the map

// Without a point: on, or from, every free tile.
void GameScene_ShowSpaceTips(std::optional<Vec2> point = {});
void GameScene_RemoveSpaceTips(std::optional<Vec2> point = {});

// The start of play: the map's own towers appear, and a map with little room points at its free tiles.
void GameScene_ShowTower();
void GameScene_SpaceEffect(Vec2 point, int tag);
void GameScene_RemoveSpaceTip(GameScene& scene, Vec2 point);

// The build grid: ShowBg on levels that always show it, TouchShowBg on those that show it under the build menu.
void GameScene_ShowBg();
void GameScene_TouchShowBg();
void GameScene_ShowBgData();
void GameScene_RemoveBgData();

// Marks every tower that holds food.
void GameScene_UpdateEffect();

struct HeroRange {
    std::vector<TilePos> tiles;
    TilePos heroTile;
};

HeroRange GameScene_GetAnimTowerRangPos(const Tower& hero);
void GameScene_ShowAnimTowerRangeTips(Tower& hero, bool highlight = false);
void GameScene_RemoveAnimTowerRangeTips(const Tower& hero);

} // namespace hg
