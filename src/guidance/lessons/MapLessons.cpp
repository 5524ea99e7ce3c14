// The lessons that point at a tile, a tower, an obstacle or a pick-up.
#include "guidance/TutorialFun.h"

#include "GameSceneMgr.h"
#include "Globals.h"
#include "Record.h"
#include "battle/BuildHints.h"
#include "battle/Fruit.h"
#include "battle/GameInterface.h"
#include "battle/HitTests.h"
#include "battle/Model.h"
#include "battle/Pause.h"
#include "battle/Tower.h"
#include "battle/TryOut.h"
#include "core/Building.h"
#include "core/Fruit.h"
#include "core/Tower.h"
#include "guidance/Tutorial.h"
#include "guidance/TutorialLayer.h"
#include "guidance/lessons/BattleFacts.h"

#include <algorithm>

namespace hg {
namespace {

// A runner shows one step and returns. The layer then sets g_Step to waiting, a touch that counts
// sets it to the step's `nextStep`, and the next call of the runner takes the branch for that
// number.
constexpr int kFirstStep = 1;
constexpr int kFirstBubbleWave = 3;
constexpr int kLastFlyFruitWave = 4;
// The bound itself is out: a fruit at x = 230 does not count yet, one at 231 does.
constexpr double kFlyFruitInSightX = 230;
constexpr Vec2 kBuildCellOffset{0, 90}; // a build menu's only cell, from its tile
// Wider than the usual 120, since the bright square has to show a menu's cell.
constexpr double kBuildMenuMask = 200;
constexpr double kFromAbovePrice = -90; // the hand reaches the cell from its upper right, and leaves the price in sight
constexpr Vec2 kTryOutButtonOffset{0, -280}; // from the screen's centre

void Finish()
{
    Tutorial_Finished(ELessonScope::ThisLevel);
}

// The first step of a map lesson: the battle stands still under a finger and a tip until any touch.
void PointAt(Vec2 mapPoint, const char* finger = kTapFinger)
{
    // The touch leads to step 2, so each runner that calls this must do its deed there. A lesson
    // without an InSight function hands over an empty list, and its tip then keeps clear of the
    // hand only.
    GameInterface::RemoveMenuTips();
    GameScene_SetPause(true);
    Tutorial_AddMaskLayerWithFingerTouchFun(
        {.finger = Tutorial_GetMapFinger(finger, mapPoint),
         .nextStep = kFirstStep + 1,
         .tip = g_CurTutorial->tip,
         .anyTouch = true,
         .tipOffset = g_CurTutorial->HeroPos,
         .inSight = g_CurTutorial->InSight ? g_CurTutorial->InSight() : std::vector<NodePtr>{}});
}

// The ordinary tower at that point, if the money covers its upgrade.
Tower* AffordableTowerAt(Vec2 point)
{
    // Null when there is no tower, when it is the hero, or when the money falls short; money equal
    // to the price is enough. The tower's level is not looked at here.
    GameObject* object = GameScene_GetObjByPos(EGameObjectType::Tower, point);
    Tower* tower = object ? object->GetTower() : nullptr;
    return tower && !tower->IsAnimal() && Tower_GetLvUpMoney(*tower) <= Battle().GetMoney() ? tower : nullptr;
}

// Holds while the obstacle still stands on the lesson's tile and is not the selected target.
// Conditions use it before their lesson is the current one, so the entry is found by name and not
// taken from g_CurTutorial.
bool HasIgnoredObstacle(std::string_view lesson)
{
    const TilePos tile = Battle().GetTilePosByPoint(FindTutorial(lesson)->m_PosInMap);
    const Building* obstacle = GameScene_GetBuildingByTilePos(tile);
    return obstacle && obstacle->GetObjectId() != Battle().GetSelectTargetId();
}

// The first match in the battle's order, or null. The list is local, but the fruit that is
// returned belongs to the battle.
Fruit* FirstFruit(const std::function<bool(const Fruit*)>& matches)
{
    const auto fruits = Battle().GetFruits();
    const auto found = std::ranges::find_if(fruits, matches);
    return found == fruits.end() ? nullptr : *found;
}

// The lesson is a parameter because conditions pass the entry that they look up, while runners
// pass the current one.
Fruit* TutorialPickUp_GetConditionFruit(const TutorialEntry& lesson)
{
    return FirstFruit([&](const Fruit* fruit) { return fruit->GetTypeName() == lesson.m_ItemType; });
}

// Callers look the fruit up anew at each step, so null means that it is gone, and the lesson ends
// without a deed. Otherwise the first step points at it, and the next collects it and ends.
void TeachPickUp(Fruit* fruit)
{
    if (fruit && g_Step == kFirstStep)
        return PointAt(fruit->GetPosition());
    if (fruit)
        Fruit_OnSelected(*fruit);
    Finish();
}

} // namespace

bool TutorialBuild_Condition()
{
    return InNormalMode() && CurrentWave() == 1;
}

// Points at the free tile, then opens the build menu and points at its cell, then builds the
// tower.
void TutorialBuild_Run()
{
    const Vec2 tile = g_CurTutorial->m_PosInMap;
    if (g_Step == kFirstStep) {
        GsMgr_CloseTipUI();
        PointAt(tile);
        GameScene_ShowSpaceTips(tile);
    } else if (g_Step == 2) {
        GameScene_RemoveSpaceTips(tile);
        GameInterface::BuildMenus(Battle(), tile);
        // For a tile at (300, 200) the finger goes to (300, 290). This step does not set
        // `anyTouch`, so only a touch close to the finger leads on.
        TutorialFinger cell = Tutorial_GetMapFinger(kTapFinger, tile + kBuildCellOffset);
        cell.turn = kFromAbovePrice;
        Tutorial_AddMaskLayerWithFingerTouchFun({.finger = cell, .maskSize = kBuildMenuMask, .nextStep = 3});
    } else {
        // The lesson's layer takes the touch, so it never gets to the menu: the menu has to be
        // closed and the tower built from here.
        GameInterface::RemoveMenuTips();
        GameInterface::CreateTower(g_CurTutorial->m_TowerType, tile);
        Finish();
    }
}

bool TutorialLvUp_Condition()
{
    // The lesson on building must have been finished first, and the tower at this lesson's point
    // must be one that the money can upgrade now.
    return InNormalMode() && Record::GetInstance().TutorialHasFinished("Build", false) &&
           AffordableTowerAt(FindTutorial("LvUp")->m_PosInMap);
}

void TutorialLvUp_Run()
{
    if (g_Step == kFirstStep) {
        GsMgr_CloseTipUI();
        return PointAt(g_CurTutorial->m_PosInMap, kSwipeFinger);
    }
    // Tower and money are asked for again, as this runs in a later call than the one that pointed.
    // If the upgrade is no longer possible, the lesson just ends.
    if (Tower* tower = AffordableTowerAt(g_CurTutorial->m_PosInMap); tower && tower->GetLevel() < kTowerTopLevel) {
        // The price goes by the tower as it stands, so it must be read before the upgrade changes
        // the tower.
        const int price = Tower_GetLvUpMoney(*tower);
        Tower_LevelUp(*tower);
        Battle().DecMoney(price);
    }
    Finish();
}

bool TutorialAtkObj_Condition()
{
    return InNormalMode() && CurrentWave() >= kFirstBubbleWave && HasIgnoredObstacle("AtkObj");
}

void TutorialAtkObj_Run()
{
    if (g_Step == kFirstStep)
        GsMgr_CloseTipUI();
    // Both lessons on obstacles share these steps, which take their place from g_CurTutorial and
    // so fit either one.
    TutorialAtkFort_Run();
}

bool TutorialAtkFort_Condition()
{
    return InNormalMode() && CurrentWave() == 1 && HasIgnoredObstacle("AtkFort");
}

void TutorialAtkFort_Run()
{
    if (g_Step == kFirstStep)
        return PointAt(g_CurTutorial->m_PosInMap);
    GameScene& scene = Battle();
    const TilePos tile = scene.GetTilePosByPoint(g_CurTutorial->m_PosInMap);
    Model_DisSelected();
    // Going from point to tile and back gives the tile's own point, wherever in the tile the
    // lesson's point lies.
    GameInterface::SelectBuilding(scene, scene.GetPointByTilePos(tile), tile);
    Finish();
}

bool TutorialPickUpHoney_Condition()
{
    return InNormalMode() && TutorialPickUp_GetConditionFruit(*FindTutorial("PickUpHoney"));
}

void TutorialPickUp_Run()
{
    TeachPickUp(TutorialPickUp_GetConditionFruit(*g_CurTutorial));
}

bool TutorialPickUpFlyFruit_Condition()
{
    const auto fliesInSight = [](const Fruit* fruit) {
        // One that comes from the right begins beyond the screen.
        const double x = fruit->GetPosition().x;
        return fruit->IsFlyFruit() && x > kFlyFruitInSightX && x < kMapWidth - kTileSize;
    };
    return InNormalMode() && CurrentWave() <= kLastFlyFruitWave && FirstFruit(fliesInSight);
}

void TutorialPickUpFlyFruit_Run()
{
    // The member function serves as the test itself: std::function calls it on each fruit in turn.
    TeachPickUp(FirstFruit(&Fruit::IsFlyFruit));
}

bool TutorialPickUpGift_Condition()
{
    return InNormalMode() && TutorialPickUp_GetConditionFruit(*FindTutorial("PickUpGift"));
}

void TutorialPickUpGift_Run()
{
    // Looked up at every step, so the lesson ends quietly if the gift has gone in the meantime.
    Fruit* gift = TutorialPickUp_GetConditionFruit(*g_CurTutorial);
    if (!gift) {
        Finish();
    } else if (g_Step == kFirstStep) {
        GsMgr_CloseTipUI();
        GameInterface::RemoveMenuTips();
        GameScene_SetPause(true);
        // With no finger the hero speaks the tip, and `subject` lets his speech move down if it
        // would hide the gift.
        Tutorial_AddMaskLayerWithFingerTouchFun({.nextStep = 2,
                                                 .tip = g_CurTutorial->tip,
                                                 .subject = Battle().GetTmxLayer()->ToScreen(gift->GetPosition())});
    } else if (g_Step == 2) {
        Tutorial_AddMaskLayerWithFingerTouchFun(
            {.finger = Tutorial_GetMapFinger(kTapFinger, gift->GetPosition()), .nextStep = 3});
    } else {
        Fruit_OnSelected(*gift);
        Finish();
        GameScene_SetPause(true); // the gift's pop-up is open
    }
}

bool TutorialPickUpTryOut_Condition()
{
    // Does not ask for a chest: the runner looks for it and ends the lesson if there is none.
    return GsMgr::GetGameScene() && Battle().GetLife() > 0;
}

void TutorialPickUpTryOut_Run()
{
    // A trigger's runner, unlike the battle's poll, also calls after the battle has ended.
    if (!GsMgr::GetGameScene() || HasResult(Battle()))
        return Finish();
    Fruit* chest = TutorialPickUp_GetConditionFruit(*g_CurTutorial);
    // Must come before the test for the chest: step 2 has already picked it up, and a missing
    // chest would end the lesson without the button's work being done.
    if (g_Step == 3) {
        tryOutBtn_OnWork();
        Finish();
    } else if (!chest) {
        Finish();
    } else if (g_Step == kFirstStep) {
        GsMgr_CloseTipUI();
        PointAt(chest->GetPosition());
    } else {
        Fruit_OnSelected(*chest);
        // The button belongs to the screen and not to the map, so its place is not converted: with
        // the centre at (320, 480) the finger is at (320, 200).
        Tutorial_AddMaskLayerWithFingerTouchFun(
            {.finger = TutorialFinger{g_vSize.Center() + kTryOutButtonOffset}, .nextStep = 3});
    }
}

} // namespace hg
