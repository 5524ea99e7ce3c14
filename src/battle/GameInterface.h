// The touch menus of the battle map, and the effects and badges that lie on it. Points are in map space.
#pragma once

#include "core/ObjectId.h"
#include "engine/Geometry.h"

#include <string>

namespace hg {

class GameScene;
class Tower;
class Widget;
struct TilePos;

// Child tags of the map node.
enum class EGameLayerTag {
    forbidTip = 10,
    range = 11,
    EftStart = 12,
    EftEnd = 112,
    SpaceTipLayer = 113,
    MoveArrow = 115,
    HitMe = 116,
    HomeLife = 133,
    spaceTip = 1000,
    spaceBgTip = 2000,
};

// The hero that is held for a move.
inline MaybeId g_MovingTower;

namespace GameInterface {

// At most one menu is open. A closing one fades for a moment, but is no longer open and takes no touches.
bool IsMenuOpen();
// Closes the open menu; false when there was none.
bool CheckMenuTips();
// Closes the open menu, takes the selection marks away and clears the touch state.
void RemoveMenuTips();
// Lights up the open menu's buttons that the money now covers.
void UpdateMenuStatus();

// Each of these takes the centre of a tile. Refusals are silent.
void BuildMenus(GameScene& scene, Vec2 point);
void CreateTower(const std::string& type, Vec2 point);
void OperateTower(GameScene& scene, Vec2 point);
void OperateHome(GameScene& scene, Vec2 point);
// The swipe up on a tower, the hero or the home.
void OperateTowerByGesture(GameScene& scene, Vec2 point);
// Moves g_MovingTower to an empty tile.
void MoveTower(GameScene& scene, Vec2 point);
// Makes the obstacle there the towers' focus target, or releases it when it already is.
void SelectBuilding(GameScene& scene, Vec2 point, TilePos tile);

bool IsHideTower(const std::string& type);
// Redraws the food badge when the open ring is this tower's.
void UpdateFruitCount(const Tower& tower);
// Closes the open ring when it is this tower's, whose buttons a net has made useless.
void CloseRingOf(const Tower& tower);
void BlockedTips(GameScene& scene, Vec2 point);
void UpdateHomeLife();

// The lowest free effect slot; nothing when all are taken. A node added under it takes it.
std::optional<int> GetEffectId(const GameScene& scene);
// Answers the effect's slot. With no slot free the effect still shows, but cannot be removed.
std::optional<int> AddSceneEffect(const std::string& name, Vec2 point, double scale = 1);
void RemoveSceneEffect(std::optional<int> slot);

} // namespace GameInterface

void GameInterface_UpdateMoveArrow(const Tower& hero, Vec2 finger, double distance);
void GameInterface_RemoveMoveArrow();

// The click sound of every button in the game; for Widget::ObserveTaps.
void GameInterface_WidgetGlobalTouchEndedEvent(Widget& widget);

} // namespace hg
