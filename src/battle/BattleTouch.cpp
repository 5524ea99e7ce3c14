/*
 * Turns one finger's press, movement and release into battle actions. A press is offered to a
 * fixed chain of handlers, and the first that uses it ends the chain. Only presses on the home, a
 * tower tile or an empty tile are tracked through g_TouchBeginPos and g_CurTouch, and the release
 * acts on those alone. A hero under the finger is held by id in g_MovingTower, which also starts
 * the long-touch timer. Release and cancel both clear this shared state.
 */
#include "battle/BattleTouch.h"

#include "TreeConfig.h"
#include "battle/BattleState.h"
#include "battle/BossLevel.h"
#include "battle/BuildHints.h"
#include "battle/Fruit.h"
#include "battle/GameInterface.h"
#include "battle/HitTests.h"
#include "battle/Model.h"
#include "battle/Monster.h"
#include "core/Core.h"
#include "engine/Director.h"
#include "engine/Services.h"
#include "util/Sound.h"

#include <cmath>

namespace hg {
namespace {

// Both the test for a slide and the test for its upward direction use this distance.
constexpr double kSlideThreshold = 10;
constexpr double kShieldReach = 100;
constexpr double kHomeReach = 40;
constexpr double kHomeTileReach = 10;
constexpr double kBossBurstScale = 2.4;
constexpr int kBurstZ = 10000;
constexpr const char* kTargetSound = "xuanzemubiao.wav";

Vec2 OnMap(const GameScene& scene, const Touch& touch)
{
    return scene.GetTmxLayer()->FromScreen(touch.position);
}

Tower* HeldHero()
{
    // Looks the hero up afresh at each use, so the result is null once the tower is gone or when
    // none is held.
    return ObjMgr::GetInstance().Get<Tower>(g_MovingTower);
}

// A net may land on the hero while the finger holds it.
bool HeldHeroIsLost()
{
    const auto* hero = HeldHero();
    return g_MovingTower && (!hero || !hero->IsEnable());
}

void PointArrowAt(Vec2 point)
{
    if (const auto* hero = HeldHero())
        GameInterface_UpdateMoveArrow(*hero, point, Distance(hero->GetPosition(), point));
}

void Track(const Touch& touch, Vec2 point)
{
    // Setting both values marks the touch as one whose release counts; GameScene_OnTouchEnd
    // ignores a touch that lacks either.
    g_TouchBeginPos = point;
    g_CurTouch = touch;
}

// Each of the next functions answers whether it has used the touch.

bool TouchPickUp(Vec2 point)
{
    auto* fruit = GameScene_GetFruitByPos(point);
    if (fruit)
        Fruit_OnSelected(*fruit);
    return fruit != nullptr;
}

bool TouchOutside(GameScene& scene, Vec2 point)
{
    const bool outside = !Rect({}, scene.GetSizePix()).Contains(point);
    if (outside)
        GameInterface::BlockedTips(scene, point);
    return outside;
}

bool TouchGate(GameScene& scene, Vec2 point)
{
    auto* gate = scene.GetLevelType() == ELevelType::Normal ? GameScene_GetMonsterBron(point) : nullptr;
    // The voice is tried before the pause test, so a paused battle still plays it but not the
    // animation. The gate uses up the touch even when the limiter keeps it silent.
    if (gate && PlayLimitedVoice(g_PlaySoundTabel.touchSound, "QvdTouch") && !scene.IsPause())
        gate->GetModel()->RunAnim("L");
    return gate != nullptr;
}

bool TouchShields(GameScene& scene, Vec2 point)
{
    // The loop does not stop at the first hit: with shields 60 and 90 away from the finger, one
    // touch breaks both.
    bool broken = false;
    for (auto* monster : scene.GetMonsters()) {
        if (monster->HasBuff(EBuffType::CantBeAttack) && Distance(monster->GetPosition(), point) < kShieldReach) {
            GameScene_DelTouchShiled(*monster);
            broken = true;
        }
    }
    return broken;
}

bool TouchMonster(GameScene& scene, Vec2 point)
{
    // The point is moved to the centre of its tile, so a touch anywhere on the tile finds the same
    // monster.
    auto* monster = GameScene_GetMonsterByPos(kMapGrid.CenterOf(kMapGrid.TileAt(point)));
    if (!monster)
        return false;
    scene.SetSelectTargetId(monster->GetObjectId());
    Model_OnSelected(*monster);
    Util_PlaySoundEffect(kTargetSound);
    return true;
}

bool TouchHome(GameScene& scene, const Touch& touch, Vec2 point)
{
    // A boss level hides the home, so it takes no touches there.
    if (scene.GetLevelType() == ELevelType::Boss || Distance(scene.GetHome()->GetPosition(), point) >= kHomeReach)
        return false;
    Util_PlaySoundEffect(TreeConfig.ClickedSound);
    // Nothing opens yet: the release goes through Tap, which opens the home's menu.
    Track(touch, point);
    return true;
}

void TakeUpHero(Vec2 centre)
{
    const auto* tower = GameScene_GetTowerByPos(centre);
    if (!tower || !tower->IsAnimal() || !tower->IsEnable())
        return;
    g_MovingTower = tower->GetObjectId();
    // Drops a timer left from an earlier touch, so that the hold is measured from this press. The
    // new one also runs while the battle is paused.
    g_TouckTickScheduler.Cancel();
    g_TouckTickScheduler = g_Scheduler.After(g_LongTouchTime, Pausable::No, GameScene_LongTouch);
}

void TouchBlockedTile(GameScene& scene, TilePos tile)
{
    const auto* building = GameScene_GetBuildingByTilePos(tile);
    // A building that cannot be attacked is not selectable as a target, so the player gets the
    // blocked hint instead.
    if (building && building->HasBuff(EBuffType::CantBeAttack)) {
        GameInterface::BlockedTips(scene, kMapGrid.CenterOf(tile));
        return;
    }
    // A bare tile leaves the focus target as it is, so its marker stays too.
    if (building)
        Model_DisSelected();
    Util_PlaySoundEffect(kTargetSound);
    GameInterface::SelectBuilding(scene, kMapGrid.CenterOf(tile), tile);
}

void TouchTile(GameScene& scene, const Touch& touch, Vec2 point)
{
    const TilePos tile = kMapGrid.TileAt(point);
    // Comes before the kind of tile is looked at, so that a press on a hero has already taken it
    // up when the touch is tracked.
    TakeUpHero(kMapGrid.CenterOf(tile));
    g_TouchBeginTime = Clock::Now();
    const EPhy kind = scene.GetPhyProp(tile);
    // A blocked tile reacts at once on the press. Tower and empty tiles wait for the release,
    // because the press may still become a slide.
    if (kind == EPhy::Block)
        TouchBlockedTile(scene, tile);
    else if (kind == EPhy::Tower || kind == EPhy::Empty)
        Track(touch, point);
    else
        GameInterface::BlockedTips(scene, kMapGrid.CenterOf(tile));
}

void Tap(GameScene& scene, TilePos tile)
{
    const Vec2 centre = kMapGrid.CenterOf(tile);
    const EPhy kind = scene.GetPhyProp(tile);
    // The held hero is tested first; otherwise a tap on an empty tile would open the build menu
    // instead of moving the hero there.
    if (kind == EPhy::Empty && g_MovingTower)
        GameInterface::MoveTower(scene, centre);
    else if (kind == EPhy::Empty)
        GameInterface::BuildMenus(scene, centre);
    else if (kind == EPhy::Tower)
        GameInterface::OperateTower(scene, centre);
    else if (kind == EPhy::Block && Distance(scene.GetHome()->GetPosition(), centre) < kHomeTileReach)
        GameInterface::OperateHome(scene, centre);
}

void FinishGesture(GameScene& scene, Vec2 begin, Vec2 end)
{
    const Vec2 way = end - begin;
    // A slide needs a move event and more than 10 units on one axis, so a finger that shifts by
    // exactly 10 still taps.
    const bool slid = g_TouchInMoving && (std::abs(way.x) > kSlideThreshold || std::abs(way.y) > kSlideThreshold);
    const TilePos tile = kMapGrid.TileAt(end);
    // A quick upward slide operates the tower on the tile where it began, even with a hero held.
    // After a long hold GameScene_IsSlideUp answers TimeOut instead, so the same movement carries
    // the hero to the tile under the finger.
    if (!slid)
        Tap(scene, tile);
    else if (GameScene_IsSlideUp(end) == ESlideAct::IsUp)
        GameInterface::OperateTowerByGesture(scene, kMapGrid.CenterOf(kMapGrid.TileAt(begin)));
    else if (g_MovingTower && scene.GetPhyProp(tile) == EPhy::Empty)
        GameInterface::MoveTower(scene, kMapGrid.CenterOf(tile));
}

// Gives the bursting shield the size and the place of the one that the buff shows.
void FitBurst(Node& burst, const Monster& monster)
{
    // A boss gets a fixed scale. For others the burst copies the shield on the model, and keeps
    // its own scale and place if there is none.
    const auto& model = monster.GetModel();
    const auto tag = model->GetEffectTagByName("Skill_shield");
    if (monster.GetMonsterType() == kBossType)
        burst.SetScale(kBossBurstScale);
    else if (const auto shield = tag ? model->Child(*tag) : nullptr)
        burst.SetScale(shield->Scale()).SetPosition({0, monster.GetMonsterConfig().GetInt("BossEffectOffsetY")});
}

} // namespace

void GameScene_OnTouchBegan(const Touch& touch)
{
    // g_MovingTower stays: the move button takes the hero up for this very touch.
    g_TouchBeginPos.reset();
    // Cleared before the early returns below, so an unused touch cannot finish the gesture of an
    // earlier one.
    g_CurTouch.reset();
    g_TouchInMoving = false;
    auto& scene = *GsMgr::GetGameScene();
    if (scene.IsCountDown())
        return;

    const Vec2 point = OnMap(scene, touch);
    // Kept even if the finger then rests, because GameScene_LongTouch draws its arrow at this
    // point.
    g_TouchCurPos = point;
    // The order sets the priority, since evaluation stops at the first that uses the touch. These
    // four come before the test of the result, so pick-ups can still be collected after it.
    if (GameInterface::CheckMenuTips() || TouchPickUp(point) || TouchOutside(scene, point) || TouchGate(scene, point))
        return;
    if (scene.GetResult() != EResult::None)
        return;
    if (!TouchShields(scene, point) && !TouchMonster(scene, point) && !TouchHome(scene, touch, point))
        TouchTile(scene, touch, point);
}

void GameScene_OnTouchMove(const Touch& touch)
{
    // Ends the whole gesture. Later moves of the same finger find no hero, and its release finds
    // no tracked touch.
    if (HeldHeroIsLost()) {
        GameScene_OnTouchCancel();
        return;
    }
    const Vec2 point = OnMap(*GsMgr::GetGameScene(), touch);
    g_TouchInMoving = true;
    g_TouchCurPos = point;
    // The arrow waits for the long hold, since until then the movement may still be an upward
    // slide.
    if (GameScene_IsSlideUp(point) == ESlideAct::TimeOut)
        PointArrowAt(point);
}

void GameScene_OnTouchEnd(const Touch& touch)
{
    auto& scene = *GsMgr::GetGameScene();
    if (scene.IsCountDown()) {
        GameScene_ClearTouchStat();
        return;
    }
    // The result may have come while the finger was down.
    if (g_CurTouch && g_TouchBeginPos && !HeldHeroIsLost() && scene.GetResult() == EResult::None)
        FinishGesture(scene, *g_TouchBeginPos, OnMap(scene, touch));
    // Runs after FinishGesture, which still reads the start point and the held hero, and also when
    // the gesture did not count.
    GameScene_OnTouchCancel();
}

void GameScene_OnTouchCancel()
{
    // The state is cleared even without a scene; just the removal of markers needs one.
    GameScene_ClearTouchStat();
    if (!GsMgr::GetGameScene())
        return;
    GameScene_RemoveSpaceTips();
    GameInterface_RemoveMoveArrow();
}

void GameScene_LongTouch()
{
    const auto* scene = GsMgr::GetGameScene();
    // A resting finger sends no move events, so the timer draws the first arrow. One that a move
    // has already drawn is left alone.
    if (scene && g_TouchCurPos && !scene->GetTmxLayer()->Child(EGameLayerTag::MoveArrow))
        PointArrowAt(*g_TouchCurPos);
}

ESlideAct GameScene_IsSlideUp(Vec2 point)
{
    if (!g_TouchBeginPos)
        return ESlideAct::Other;
    // Tested before the direction, so a long hold with a hero counts as TimeOut even if the finger
    // went up.
    if (g_MovingTower && Clock::Now() - g_TouchBeginTime > g_LongTouchTime)
        return ESlideAct::TimeOut;
    return point.y - g_TouchBeginPos->y > kSlideThreshold ? ESlideAct::IsUp : ESlideAct::Other;
}

void GameScene_ClearTouchStat()
{
    g_TouchBeginPos.reset();
    g_CurTouch.reset();
    g_TouchCurPos.reset();
    g_TouchInMoving = false;
    g_TouchBeginTime = 0;
    g_MovingTower.reset();
    // Without this, the timer of a released touch could still fire during the next one.
    g_TouckTickScheduler.Cancel();
}

void GameScene_DelTouchShiled(Monster& monster)
{
    const auto& model = monster.GetModel();
    // The burst is fitted while the buff is still on, because FitBurst reads the scale of the
    // shield that the model shows.
    FitBurst(*model->Add(Effect::Create("Skill_shield_disappear"), kBurstZ), monster);
    model->RemoveChild(kGrowingShieldTag);
    model->RemoveChild(kShieldHintTag);
    monster.RemoveBuffByTypeAndValue(EBuffType::CantBeAttack, 1);
}

} // namespace hg
