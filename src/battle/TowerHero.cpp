// The one hero tower: its aura, and its exchange for another hero.
#include "battle/Tower.h"

#include "Campaign.h"
#include "HeroConfig.h"
#include "Record.h"
#include "SoundConfig.h"
#include "battle/ActorTools.h"
#include "battle/BattleTouch.h"
#include "battle/BuildHints.h"
#include "battle/Fort.h"
#include "battle/GameInterface.h"
#include "core/Tower.h"

namespace hg {
namespace {

constexpr char kWeaponBone[] = "hz";

std::vector<Tower*> TowersInAura(const Tower& hero)
{
    std::vector<Tower*> towers;
    // The ids are resolved one by one, and those that no longer lead to a tower are skipped.
    for (const ObjectId id : Battle().ScriptGetTowersByAnimal(hero)) {
        if (auto* tower = Fetch<Tower>(id))
            towers.push_back(tower);
    }
    return towers;
}

// The hero may be under the player's finger when it is exchanged, so the hints and the touch state
// of a drag are cleared before it goes.
void CancelHeroDrag()
{
    GameScene_RemoveSpaceTips();
    GameInterface_RemoveMoveArrow();
    GameScene_ClearTouchStat();
}

void Inherit(Tower& heir, const std::map<std::string, int>& food, const std::vector<Buff>& buffs)
{
    // Food is kept as a count for each type but is fed piece by piece: a count of 3 makes three
    // calls.
    for (const auto& [type, count] : food) {
        for (int given = 0; given < count; ++given)
            heir.AddFruitByName(type);
    }
    for (const Buff& buff : buffs)
        heir.AddBuffScript(buff);
}

void ReplaceHero(GameScene& scene, Tower& old, const std::string& type, int level)
{
    // Place, food, buffs and net are all read before the removal, and `old` is not used after it.
    // Food and buffs are copies, so they do not depend on the old hero.
    const Vec2 point = old.GetPosition();
    const auto food = old.GetFruitList();
    const auto buffs = old.GetBuffs();
    Building* net = Fort_GetNetOn(old);

    // The old hero must leave first. Tower_Remove marks the tile empty and Tower_Create marks it
    // as taken; the other way round, the new hero would stand on a tile that counts as empty.
    Tower_Remove(old);
    scene.SetUseTower(type);
    scene.SetUseTowerLevel(level);
    if (Tower* heir = Tower_Create(type, level, point))
        Inherit(*heir, food, buffs);
    // A net must go on blocking its tile, or the player could never aim at it again.
    if (net)
        Fort_LandNet(*net, point);
}

} // namespace

Tower* Tower_GetAnimalTower()
{
    if (const GameScene* scene = GsMgr::GetGameScene()) {
        // The first hero found is the answer, which relies on there being one at most.
        for (Tower* tower : scene->GetTowers()) {
            if (tower->IsAnimal())
                return tower;
        }
    }
    return nullptr;
}

bool Tower_ChangeAnimal(const std::string& type, int level)
{
    GameScene* scene = GsMgr::GetGameScene();
    // A hero can be bought over the result screen, where a swap would make stamina due for a settled battle.
    if (!scene || HasResult(*scene))
        return false;
    // Menus and selection are dropped even when no exchange follows because the hero is missing or
    // already of that type.
    GameInterface::RemoveMenuTips();
    scene->SetSelectTowerId({});
    Tower* hero = Tower_GetAnimalTower();
    if (!hero || hero->GetTowerType() == type)
        return false;
    CancelHeroDrag();
    ReplaceHero(*scene, *hero, type, level);
    PlayBearSound(type);
    return true;
}

void Tower_RefreshAOEBuff(const Tower& hero)
{
    for (Tower* tower : TowersInAura(hero))
        Tower_RefreshBuff(hero, *tower);
}

void Tower_RefreshBuff(const Tower& hero, Tower& other)
{
    hero.RefreshBuff(other);
}

void Tower_WithdrawAOEBuff(const Tower& hero)
{
    // Tower_OnRemove calls this after the hero has left the scene, so the towers are found from
    // the hero passed in and not through Tower_GetAnimalTower.
    for (Tower* tower : TowersInAura(hero))
        tower->OnOtherTowerRemove(hero);
}

std::string Tower_GetAnimBuffEftName()
{
    // The current chapter must have an entry, since the result of the search is used unchecked.
    return FindChapterInfo(g_Progress.Chapter->Id)->StrengEft;
}

void Tower_SetWeaponShow(Tower& hero, bool visible)
{
    // A model without an armature, or without this bone, is left as it is.
    if (const auto& figure = hero.GetModel()->GetArmature(); figure && figure->HasBone(kWeaponBone))
        figure->SetBoneVisible(kWeaponBone, visible);
}

bool Tower_CanRaiseSkill(const Tower& hero)
{
    const HeroRow* row = FindHero(hero.GetTowerType());
    // The number of skill values is the top level: with five values, a skill at level 4 can be
    // raised and one at level 5 cannot. A type without a hero row cannot be raised.
    return row && Record::GetInstance().GetSkillLvl(hero.GetTowerType()) < std::ssize(row->skillValue);
}

} // namespace hg
