/*
 * Turns one attack into damage, effects and buffs. Roll draws the chances once and shares the
 * tower's current weapon, so all targets of the strike have the same luck and the same figures,
 * even if the tower changes afterwards. Burst picks who is caught and passes each to Hit, which
 * does the damage and then lets a special blow afflict a surviving monster.
 */
#include "core/Strike.h"

#include "core/CoreListener.h"
#include "core/Depth.h"
#include "core/GameScene.h"
#include "core/Monster.h"
#include "core/Tower.h"

#include <utility>

namespace hg {
namespace {

constexpr double kCriticalFactor = 2;
constexpr double kCriticalEffectScale = 1.6;
// What the neighbours of a splash's target get.
constexpr double kSplashShare = 0.7;

void Afflict(const Strike& strike, Monster& monster)
{
    const Weapon& weapon = *strike.weapon;
    // A boss keeps its ground but still receives the buff below.
    if (weapon.knockBack > 0 && !monster.IsBoss()) {
        monster.KnockBack(weapon.knockBack, weapon.knockBackTime);
        Listener().GameObject_AttackBackAction(monster);
    }
    if (!weapon.buff)
        return;
    // Works on a copy, because the weapon is shared with other strikes. For a burn the value moves
    // into the added power: 0.3 with a weapon power of 50 becomes 15, and the value itself 0.
    Buff buff = *weapon.buff;
    buff.m_TowerType = strike.towerType;
    buff.m_CasterId = strike.shooterId;
    // A weapon's burn is configured as a share of its power, so that it grows with the tower.
    if (buff.m_Type == EBuffType::Damage)
        buff.m_AddPower = std::exchange(buff.m_Value, 0) * weapon.power;
    monster.AddBuffScript(buff);
}

} // namespace

Strike Strike::Roll(GameScene& scene, const Tower& tower)
{
    // A chance of 1 or more, which buffs can bring about, and one of 0 or less are settled without
    // a draw from the scene.
    const auto happens = [&scene](double chance) { return chance >= 1 || (chance > 0 && scene.Chance(chance)); };
    return {
        .scene = &scene,
        .weapon = tower.ShareWeapon(),
        .towerType = tower.GetTowerType(),
        .level = tower.GetLevel(),
        .shooterId = tower.GetObjectId(),
        .critical = happens(tower.GetWeapon().critChance),
        .special = happens(tower.GetWeapon().buffChance),
    };
}

void Strike::Hit(GameObject& target, double share) const
{
    // Asked again here, since an earlier hit in the same step may have killed the target after it
    // was picked.
    if (!Targets::CanBeShot(target))
        return;
    scene->ShowSpark(weapon->hitEffect, target.GetPosition(), critical ? kCriticalEffectScale : 1);
    // A power of 40 with a share of 0.7 does 28, and 56 when critical.
    const double damage = weapon->power * share * (critical ? kCriticalFactor : 1);
    if (weapon->ignoresArmour)
        target.DamageThroughArmour(damage, towerType);
    else
        target.Damage(damage, nullptr, towerType);
    // Checked after the damage, so a monster killed by this blow is neither knocked back nor given
    // a buff.
    if (Monster* monster = target.GetMonster(); monster && special && monster->IsInBattle())
        Afflict(*this, *monster);
}

void Strike::Burst(Vec2 point, GameObject* target) const
{
    if (!weapon->hitSound.empty())
        Listener().Bullet_PlaySound(weapon->hitSound);
    // Without splash the point does not matter, and if the target is gone just the sound remains.
    if (weapon->splash <= 0) {
        if (target)
            Hit(*target);
        return;
    }
    // The scale fits the picture to the splash: a splash of 90 with an effect radius of 60 gives
    // 1.5. The test for a positive radius also guards the division.
    if (target && weapon->areaEffectRadius > 0)
        Listener().Bullet_OnAttackJianshe(*target, weapon->areaEffect, weapon->splash / weapon->areaEffectRadius);
    else
        ShowArea(point, weapon->splash, Depth::kHitEffect);
    // The target is hit here as one of those caught, with the full share. If it is null,
    // everything in the circle counts as a neighbour.
    for (GameObject* caught : scene->GetTargets().InCircle(point, weapon->splash))
        Hit(*caught, caught == target ? 1 : kSplashShare);
}

void Strike::ShowArea(Vec2 centre, double radius, int z) const
{
    if (weapon->areaEffectRadius > 0)
        scene->ShowEffect(weapon->areaEffect, centre, radius / weapon->areaEffectRadius, z);
}

} // namespace hg
