/*
 * Answers hits and deaths in a battle: it plays the reaction, feeds the statistics and passes the
 * event to the code for forts, bosses, buildings or monsters. Once the battle has a result, hits
 * and deaths still show their effects but no longer count in the statistics or reach those death
 * handlers. It also puts up a taunt over a fort that has been left alone. That taunt depends on
 * g_LastAttTime, which each hit on the fort renews.
 */
#include "battle/GameObject.h"

#include "Record.h"
#include "battle/Actors.h"
#include "battle/BossLevel.h"
#include "battle/Cheat.h"
#include "battle/Model.h"
#include "battle/Pause.h"
#include "core/Core.h"
#include "engine/Services.h"

namespace hg {
namespace {

constexpr double kTauntAfter = 30;
constexpr Vec2 kTauntOffset{0, 100};
constexpr int kTauntZ = 10001;
constexpr double kWreckedBelow = 0.5;

bool IsAntagonist(const std::string& type)
{
    return type == "Quillard" || type == kFlyBossType || type == kBossType;
}

// A building plays its configured movement at each hit. An antagonist changes only when a hit
// crosses half life: with a maximum of 1000, going from 520 to 490 plays 3bq, and going on from
// 490 to 400 does not.
void ShowHit(GameObject& victim, double maxHP, double hpBefore)
{
    if (const auto* building = victim.GetBuilding()) {
        if (const auto movement = building->GetConfig().GetString("HitAct"); !movement.empty())
            victim.GetModel()->RunAnim(movement, false);
    } else if (IsAntagonist(victim.GetTypeName())) {
        const double threshold = maxHP * kWreckedBelow;
        if (hpBefore > threshold && victim.GetHP() <= threshold)
            victim.GetModel()->RunAnim("3bq");
    }
}

// The fort has its own ending in Fort_OnDestroy and skips the usual building handler and its
// statistics. The closing effect plays whether or not the death counts.
void OnBuildingDead(Building& building, bool counts)
{
    if (counts && building.GetTypeName() == kFortType) {
        Fort_OnDestroy(building);
    } else if (counts) {
        Building_OnDestroy(building);
        Stat::GetInstance().OnDestroyBuilding(building);
    }
    if (building.GetBuildingProperty("HasBubble") == 1)
        GameInterface::AddSceneEffect("tx_bubble_disappear", building.GetPosition(),
                                      building.GetConfig().GetFloat("Scale", 1));
    else
        GameInterface::AddSceneEffect("Project_die", building.GetPosition());
}

void OnMonsterDead(Monster& monster, const std::string& towerType, bool counts)
{
    if (counts) {
        // The flying boss carries the fort's life, so his death settles the battle just as the
        // fort's does.
        if (monster.GetTypeName() == kFlyBossType)
            Fort_OnDestroy(monster);
        else if (monster.GetTypeName() == kBossType)
            Boss_OnDead();
        else
            Monster_OnDead(monster, towerType);
    }
    GameInterface::AddSceneEffect("monster_disappear", monster.GetPosition());
    if (monster.GetTypeName() == kBossType)
        GameInterface::AddSceneEffect("boss_burst", monster.GetPosition());
}

} // namespace

// Needs a running scene. The life bar is redrawn only when the victim fits the level type, so a
// boss hit in any other kind of level leaves it alone.
void GameObject_OnDamage(GameObject& victim, const std::string& towerType, double damage, double maxHP, double hpBefore)
{
    const auto& scene = *GsMgr::GetGameScene();
    if (g_CheatDamageOpen)
        CheatDamageOpenText(victim, damage);
    if (scene.GetResult() == EResult::None)
        Stat::GetInstance().OnTowerDamage(towerType, damage);
    ShowHit(victim, maxHP, hpBefore);

    const auto& type = victim.GetTypeName();
    if (type == kFortType)
        GameObject_ClearFortHitMeTip();
    if (scene.GetLevelType() == ELevelType::Fort && (type == kFortType || type == kFlyBossType))
        Fort_OnDamage();
    else if (scene.GetLevelType() == ELevelType::Boss && type == kBossType)
        Boss_OnDamage(victim);
}

void GameObject_OnDead(GameObject& object, const std::string& towerType)
{
    const auto& scene = *GsMgr::GetGameScene();
    if (scene.GetSelectTargetId() == object.GetObjectId())
        Model_DisSelected();
    Monster_CheckDayAchievement(object);

    // Read once before the handlers run, because Fort_OnDestroy sets the result. The death that
    // decides the battle therefore still counts.
    const bool counts = scene.GetResult() == EResult::None;
    if (auto* building = object.GetBuilding())
        OnBuildingDead(*building, counts);
    else if (auto* monster = object.GetMonster())
        OnMonsterDead(*monster, towerType, counts);
}

// Turns the sprite once in the life of the weapon's buff, adjusted by SpeedUpTime. A weapon level
// without a buff gives no turn.
void GameObject_AttackBackAction(Monster& monster)
{
    const auto weapon = Record::GetInstance().GetUseEquip();
    if (const auto buff = LevelProperty(Tower::ConfigOf(weapon.type), weapon.level, "Buff"))
        monster.GetModel()->GetSprite()->Run(RotateBy(SpeedUpTime(buff.GetFloat("Life")), 360));
}

// Deaths of the antagonists and of the fort count towards both daily goals; the rest are ignored.
void Monster_CheckDayAchievement(const GameObject& object)
{
    if (!IsAntagonist(object.GetTypeName()) && object.GetTypeName() != kFortType)
        return;
    Record::GetInstance().ChangeDayAchievement("day_11", 1, false);
    Record::GetInstance().ChangeDayAchievement("day_12", 1, true);
}

Building* GameObject_GetFort()
{
    for (auto* building : GsMgr::GetGameScene()->GetBuildings())
        if (building->GetTypeName() == kFortType)
            return building;
    return nullptr;
}

// Shows the taunt only in levels that ask for it. If the fort was last hit at second 100, it can
// appear once the clock has passed 130. It stays away while the flying boss is present, and the
// child tag prevents a second one.
void GameObject_AttStatusUpdate()
{
    const auto& scene = *GsMgr::GetGameScene();
    if (scene.GetLevelData().GetInt("HitMe") != 1 || Clock::Now() - g_LastAttTime <= kTauntAfter)
        return;
    const auto* fort = GameObject_GetFort();
    const auto& map = scene.GetTmxLayer();
    if (fort && !scene.GetFlyBossId() && !map->Child(EGameLayerTag::HitMe))
        map->AddAt(Effect::Create("HitMe"), fort->GetPosition() + kTauntOffset, kTauntZ, EGameLayerTag::HitMe);
}

void GameObject_ClearFortHitMeTip()
{
    // Without the new time, the next status update could put the taunt straight back.
    g_LastAttTime = Clock::Now();
    GsMgr::GetGameScene()->GetTmxLayer()->RemoveChild(EGameLayerTag::HitMe);
}

} // namespace hg
