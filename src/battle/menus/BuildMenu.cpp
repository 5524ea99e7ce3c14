/*
 * Opens the menu of buildable towers for a tile and puts up the one that is picked. BuildMenus
 * makes the cells from g_BuildTowers, lays them out with AlignTowerMenuInScene and hands them to
 * MapMenu. A tap on an open cell closes the menu and enters CreateTower, which checks the battle,
 * the money and the tile before it builds, charges and counts.
 */
#include "battle/menus/BuildMenu.h"

#include "Globals.h"
#include "Record.h"
#include "battle/ActorTools.h"
#include "battle/BattleState.h"
#include "battle/BuildHints.h"
#include "battle/GameInterface.h"
#include "battle/Tower.h"
#include "battle/menus/MapMenu.h"
#include "core/NativeUtil.h"
#include "core/Tower.h"
#include "guidance/Achievement.h"
#include "util/Sound.h"
#include "util/Widgets.h"

#include <algorithm>

namespace hg {
namespace {

constexpr double kCellSize = 90;
constexpr int kCellsInUpperRow = 5;
// This near to an edge of the map, the menu gives way.
constexpr double kEdgeMargin = 200;

// Gives the centre of the first cell, relative to the tile. Four cells are 360 wide: near the left
// edge they start at 0 and run right, near the right edge they start at -270 so that the last one
// is over the tile, and elsewhere they start at -135, which centres them.
double FirstCellX(double width, Vec2 tile, Size map)
{
    if (tile.x < kEdgeMargin)
        return 0;
    return tile.x > map.width - kEdgeMargin ? kCellSize - width : (kCellSize - width) / 2;
}

Ptr<ButtonExten> CreateCell(const std::string& type, std::function<void()> action)
{
    return MapMenu::CreateButton(type, g_UiIconPath + Tower_GetIcon(type) + ".png", std::move(action));
}

NodePtr CreateOfferedCell(const std::string& type, Vec2 point)
{
    auto cell = CreateCell(type, [type, point] { GameInterface::CreateTower(type, point); });
    MapMenu::Offer(*cell, Tower_GetMoney(type, 1));
    return cell;
}

NodePtr CreateLockedCell(const std::string& type)
{
    // The action may be empty, as the button made by MapMenu tests it before the call.
    auto cell = CreateCell(type, {});
    Util::SetUIButtonDiableWithGray(cell);
    MapMenu::ShowPrice(*cell, Tower_GetMoney(type, 1));
    cell->AddAt(Util_GetLockedIcon(), {45, 45}, 2);
    return cell;
}

std::vector<NodePtr> CreateCells(Vec2 point)
{
    const bool heroStands = Tower_GetAnimalTower() != nullptr;
    std::vector<NodePtr> cells;
    for (const auto& type : g_BuildTowers.Towers) {
        // Hero types are left out while a hero stands on the map, so the menu cannot offer a
        // second one.
        if (!heroStands || !Tower_IsAnimal(type))
            cells.push_back(CreateOfferedCell(type, point));
    }
    for (const auto& type : g_BuildTowers.HideTowers)
        cells.push_back(CreateLockedCell(type));
    return cells;
}

Ptr<Tower> CreateOrDraw(const std::string& type, Vec2 point)
{
    // The random entry is exchanged for a drawn type here, while CreateTower still charges the
    // price of the entry that was tapped. A draw may yield nothing, and then nothing is built or
    // charged.
    const auto built = type == kRandomType ? Tower_GetRandomTower(point) : type;
    return built ? Tower::Create(*built, 1) : nullptr;
}

void CountBuild()
{
    Record::GetInstance().ChangeDayAchievement("day_5", 1, false);
    Record::GetInstance().ChangeDayAchievement("day_6", 1, false);
    Achievement_UpdateBattle("battle_01", 1, false);
    Achievement_UpdateBattle("battle_02", 1, false);
    Achievement_UpdateBattle("battle_03", 1, true);
}

} // namespace

std::vector<Vec2> AlignTowerMenuInScene(int cellCount, Vec2 tile, Size map)
{
    const int rows = cellCount > kCellsInUpperRow ? 2 : 1;
    const double left = FirstCellX(kCellSize * std::min(cellCount, kCellsInUpperRow), tile, map);
    // Rows are filled downwards from here. Seven cells make two rows, at 180 and 90 above the
    // tile; close to the upper edge of the map they lie at -90 and -180, below it.
    const double top = tile.y > map.height - kEdgeMargin ? -kCellSize : kCellSize * rows;

    std::vector<Vec2> places;
    for (int cell = 0; cell < cellCount; ++cell) {
        const int row = cell < kCellsInUpperRow ? 0 : 1;
        // The sixth cell has index 5 and starts the lower row, under the first: 5 - 1 * 5 is 0.
        // There is no third row, so an eleventh cell would run on to the right.
        places.emplace_back(left + kCellSize * (cell - row * kCellsInUpperRow), top - kCellSize * row);
    }
    return places;
}

void GameInterface::BuildMenus(GameScene& scene, Vec2 point)
{
    GameScene_RemoveSpaceTip(scene, point);
    const auto cells = CreateCells(point);
    const auto places = AlignTowerMenuInScene(static_cast<int>(cells.size()), point, scene.GetSizePix());
    const auto menu = Node::Create();
    for (std::size_t index = 0; index < cells.size(); ++index)
        menu->AddAt(cells[index], places[index], 0, index + 1);
    MapMenu::Open(scene, point, menu, EMenuTag::CretTower)->Add(Effect::Create("buildTip"));
    GameScene_TouchShowBg();
    Util_PlaySoundEffect("xuanzeweizhi.wav");
}

void GameInterface::CreateTower(const std::string& type, Vec2 point)
{
    GameScene& scene = Battle();
    const int price = Tower_GetMoney(type, 1);
    // Money and result may have changed since the menu was opened, so the state of the cell is not
    // relied on.
    if (HasResult(scene) || scene.GetMoney() < price)
        return RemoveMenuTips();
    if (scene.GetPhyProp(scene.GetTilePosByPoint(point)) != EPhy::Empty)
        return;
    const auto tower = CreateOrDraw(type, point);
    if (!tower)
        return;

    // Each refusal lies above this line, so money is taken only for a tower that has been created
    // and placed.
    Tower_Place(tower, point);
    MarkStaminaDue(scene);
    scene.DecMoney(price);
    Tower_OnBuild(*tower, true, type == kRandomType);
    Util_PlaySoundEffect("xiujian.wav");
    GameScene_ShowBg();
    CountBuild();
}

bool GameInterface::IsHideTower(const std::string& type)
{
    return std::ranges::count(g_BuildTowers.HideTowers, type) > 0;
}

} // namespace hg
