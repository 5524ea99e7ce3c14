// What the flying boss drops: nets on towers, and spawners on the path.
#include "battle/Fort.h"

#include "Ui/battle/LevelSceneUI.h"
#include "battle/ActorTools.h"
#include "battle/Building.h"
#include "battle/GameInterface.h"
#include "battle/HitTests.h"
#include "battle/Model.h"
#include "battle/Tower.h"
#include "core/Building.h"
#include "core/Monster.h"
#include "core/Slots.h"
#include "core/Tower.h"
#include "engine/Random.h"
#include "util/DebugLog.h"
#include "util/Numbers.h"

namespace hg {
namespace {

constexpr double kHoverSeconds = 2;
constexpr double kFallSeconds = 0.5;
// Serves both as the distance outside the map's side and as the largest random shift up or down
// from its middle.
constexpr int kBeyondTheMap = 200;

// Moves count from 1 and children from 0, so move 1 reads child 0. A missing list or entry is
// logged under the caller's name and gives an empty node, which the callers test for.
ConfigNode SkillOfMove(const Monster& boss, int move, const char* caller)
{
    const ConfigNode skills = boss.GetExtraConfig().GetChildByName("Skill");
    ConfigNode skill = skills.GetChildByIndex(move - 1);
    if (!skills)
        dbglog("{} Skill == nil", caller);
    else if (!skill)
        dbglog("{} curSkillConfig == nil curMoveCount={}", caller, move);
    return skill;
}

// Works on its own copy of the list, from which disabled towers are erased. A netted tower is
// disabled, so it is not picked for a second net. With no tower left there is no target.
std::optional<Vec2> PickTowerToNet()
{
    auto towers = Battle().GetTowers();
    std::erase_if(towers, [](const Tower* tower) { return !tower->IsEnable(); });
    return towers.empty() ? std::nullopt : std::optional(Random::Pick(towers)->GetPosition());
}

std::optional<Vec2> PickSpawnerPoint()
{
    const int count = Battle().GetMonsterCreaterPointCount();
    // Without this test the random range below would run from 0 to -1.
    if (count == 0)
        return std::nullopt;
    const int index = Random::Int(0, count - 1);
    const Vec2 point = Battle().GetMonsterCreaterPoint(index);
    dbglog("MonsterCreaterPoint index={} TargetPos={},{}", index, point.x, point.y);
    return point;
}

// Stores the skill and the target in the flight, where Fort_BossExecuteSkill later finds the
// target. The old marker goes first: its slot is overwritten by the new one, and the effect could
// no longer be removed.
void TakeAim(MoveFlyBoss& flight, ESkillType skill, Vec2 target)
{
    flight.SetSkillType(skill);
    flight.SetTargetPos(target);
    flight.SetDelayTime(kHoverSeconds);
    Fort_RemoveAimTip();
    g_AimTipEffectTag = GameInterface::AddSceneEffect("AimTip", target);
}

// Beyond the nearer side of the map, level with the target.
void LineUp(Monster& boss, std::optional<Vec2> target)
{
    const Size map = Battle().GetSizePix();
    // On a map 960 wide, a boss at x 300 moves to -200 and one at 700 moves to 1160. Without a
    // target his height is the middle of the map, give or take 200.
    const double x = boss.GetFixPosition().x < map.width / 2 ? -kBeyondTheMap : map.width + kBeyondTheMap;
    boss.SetFixPosition({x, target ? target->y : map.height / 2 + Random::Int(-kBeyondTheMap, kBeyondTheMap)});
    boss.GetMoveFlyBoss()->InitPoints();
}

// The load joins the battle at the boss's position and falls to one unit off the target. The
// landing action then puts it on the exact point, and the aim marker goes last.
void DropFrom(const Monster& boss, const Ptr<GameObject>& load, Vec2 target, Action landing)
{
    load->SetPosition(boss.GetPosition());
    Battle().AddObject(load);
    load->GetModel()->Run(
        Sequence(MoveTo(kFallSeconds, target + Vec2{0, 1}), std::move(landing), Call(Fort_RemoveAimTip)));
}

void ThrowNet(const Monster& boss, Vec2 target)
{
    // Going from point to tile and back snaps the target to the tile's own point, which is where
    // the net lands and blocks.
    const Vec2 tile = Battle().GetPointByTilePos(Battle().GetTilePosByPoint(target));
    const auto net = Building::CreateScript("Net");
    Building_SetAddHp(*net);
    // Destroyed in the air, it would free a tile that it never blocked.
    net->AddBuffScript({.m_Type = EBuffType::CantBeAttack});
    // The buff against attack is meant for the fall alone, so it is cleared before the net takes
    // its tile.
    const auto land = [tile](Building& landed) {
        landed.ClearBuffs();
        Fort_LandNet(landed, tile);
    };
    DropFrom(boss, net, tile, CallOn(*net, land));
}

// Copies the skill's figures into the spawner's slots, since the spawner outlives the move that
// dropped it. Its type name becomes that of the monsters to release, and ReleaseFrom creates them
// by it.
void StartSpawner(GameObject& spawner, const ConfigNode& skill, Vec2 point)
{
    spawner.RegisterUpdate();
    spawner.SetExtraArg(kSpawnIntervalSlot, skill.GetFloat("MonsterTime"));
    spawner.SetExtraArg(kSpawnsLeftSlot, skill.GetInt("MonsterCount"));
    spawner.SetExtraArg(kSpawnLifeSlot, skill.GetInt("HP"));
    spawner.SetExtraArg(kSpawnSpeedSlot, skill.GetFloat("Speed"));
    spawner.SetTypeName(skill.GetString("MonsterType"));
    spawner.GetModel()->RunAnim("pixiang", true);
    spawner.SetPosition(point);
}

void DropSpawner(const Monster& boss, const ConfigNode& skill, Vec2 target)
{
    // Nothing will fall, so the landing that would take the marker away never runs and it has to
    // go here.
    if (!skill)
        return Fort_RemoveAimTip();
    const auto spawner =
        GameObject::Create(EGameObjectType::MonsterCreater, "res/anim/pixiang/pixiang.anim.json", "pixiang");
    DropFrom(boss, spawner, target,
             CallOn(*spawner, [skill, target](GameObject& landed) { StartSpawner(landed, skill, target); }));
}

void SetNetted(Tower& tower, bool netted)
{
    tower.SetEnable(!netted);
    if (tower.IsAnimal())
        LevelSceneUI_CreateSkillBtn();
}

// A life or speed of 0 in the slots keeps the monster's own value. Only the maximum life is set
// here, because Monster_AddHp then multiplies it and fills the current life to match. The position
// is set before the monster joins the battle and its step is updated.
void ReleaseFrom(const GameObject& spawner)
{
    const auto monster = Monster::ScriptCreate({}, spawner.GetTypeName(), 0);
    if (!monster)
        return;
    if (const double life = spawner.GetExtraArg(kSpawnLifeSlot); life > 0)
        monster->SetMaxHP(Battle().GetMonsterCreater().GetMonsterFinalHP(life));
    if (const double speed = spawner.GetExtraArg(kSpawnSpeedSlot); speed > 0)
        monster->GetMove().SetSpeed(speed);
    monster->SetPosition(spawner.GetPosition());
    Monster_AddHp(*monster);
    Battle().AddObject(monster);
    monster->GetMove().UpdateCurrentStep();
}

} // namespace

// Skills other than the net and the spawner end here, with the boss's position unchanged. When
// there is nothing to aim at, the flight keeps its earlier skill and target, but the boss is still
// lined up, near the middle height.
void Fort_BossPrepareSkill(Monster& boss, int move)
{
    const ConfigNode config = SkillOfMove(boss, move, "Fort_BossPrepareSkill");
    if (!config)
        return;
    const auto skill = static_cast<ESkillType>(config.GetInt("SkillType"));
    dbglog("Fort_BossPrepareSkill skillType={}", static_cast<int>(skill));
    if (skill != ESkillType::CreateBuilding && skill != ESkillType::CreateMonster)
        return;
    const auto target = skill == ESkillType::CreateBuilding ? PickTowerToNet() : PickSpawnerPoint();
    if (target)
        TakeAim(*boss.GetMoveFlyBoss(), skill, *target);
    LineUp(boss, target);
}

void Fort_BossExecuteSkill(Monster& boss, ESkillType skill, int move)
{
    dbglog("Fort_BossExecuteSkill skillType={}", static_cast<int>(skill));
    const Vec2 target = boss.GetMoveFlyBoss()->GetTargetPoint();
    if (skill == ESkillType::CreateBuilding)
        ThrowNet(boss, target);
    else if (skill == ESkillType::CreateMonster)
        DropSpawner(boss, SkillOfMove(boss, move, "Fort_BossExecuteSkill"), target);
}

// Empties the stored slot as it removes the effect, so a repeated call passes no slot and cannot
// remove an effect that has since taken the same one.
void Fort_RemoveAimTip()
{
    GameInterface::RemoveSceneEffect(std::exchange(g_AimTipEffectTag, std::nullopt));
}

// Needs the net to be in the battle already. An empty tile is blocked too, but the slot then holds
// 0 and no tower is disabled.
void Fort_LandNet(Building& net, Vec2 point)
{
    net.SetPosition(point);
    Building_SetPhyProp(net, EPhy::Block);
    Tower* tower = GameScene_GetTowerByPos(point);
    net.SetExtraArg(kNettedTowerSlot, tower ? tower->GetObjectId() : 0);
    if (!tower)
        return;
    SetNetted(*tower, true);
    Model_ClearLvUpTip(*tower);
    GameInterface::CloseRingOf(*tower);
}

Building* Fort_GetNetOn(const GameObject& tower)
{
    for (Building* building : Battle().GetBuildings()) {
        if (Building_IsNet(*building) && building->GetExtraArg(kNettedTowerSlot) == tower.GetObjectId())
            return building;
    }
    return nullptr;
}

// Undoes Fort_LandNet: the tower named in the slot is enabled, loses its net mark and has its
// upgrade tip checked again.
void Fort_OnDestroyNet(Building& net)
{
    const ObjectId id = Util::ToInt(net.GetExtraArg(kNettedTowerSlot));
    dbglog("Fort_OnDestroyNet towerObjId={}", id);
    if (Tower* tower = Fetch<Tower>(id)) {
        SetNetted(*tower, false);
        tower->SetExtraArg(kNetMarkSlot, 0);
        Tower_CheckLvUpTip(*tower);
    }
    // The tile is marked as a tower's again only if a tower stands there now.
    if (GameScene_GetTowerByPos(net.GetPosition()))
        Battle().SetPhyProp(EPhy::Tower, net.GetPosition());
}

// Releases first and looks at the count afterwards, so the last monster still comes out before the
// spawner is removed. A spawner with releases left stays.
void Fort_OnCreateMonster(GameObject& spawner)
{
    dbglog("Fort_OnCreateMonster");
    ReleaseFrom(spawner);
    if (spawner.GetExtraArg(kSpawnsLeftSlot) > 0)
        return;
    Battle().RemoveObject(spawner);
    GameInterface::AddSceneEffect("Project_die", spawner.GetPosition());
}

// With a maximum of 200 and a factor of 1.5 the monster ends with 300 of 300 life. A second call
// would multiply again, so it belongs once in a monster's creation.
void Monster_AddHp(Monster& monster)
{
    monster.SetMaxHP(monster.GetMaxHP() * Battle().GetMonsterCreater().ModeFactor());
    monster.SetHP(monster.GetMaxHP());
}

} // namespace hg
