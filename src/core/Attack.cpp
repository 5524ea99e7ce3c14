/*
 * Turns one firing of a tower into shots, beams or direct hits. Attack gathers the scene, tower,
 * weapon and geometry into an Aim, and the weapon's kind picks the helper that reads it. Volleys
 * and fans make a new Strike for each bullet and hand it to Shots, while lines, pulses and chains
 * make one Strike and hit with it before the call returns.
 */
#include "core/Attack.h"

#include "core/Depth.h"
#include "core/Effect.h"
#include "core/GameScene.h"
#include "core/Shots.h"
#include "core/Tower.h"
#include "engine/Sprite.h"

namespace hg {
namespace {

constexpr double kBeamPictureLength = 128;
constexpr double kBeamSeconds = 0.28;
constexpr double kFanStepDegrees = 15;
constexpr double kVolleySpacing = 20;
constexpr double kChainReach = 110;
constexpr double kChainShare = 0.6;

// Holds references, so it must not outlive the Attack call that built it. The weapon stays alive
// through the shared pointer held there.
struct Aim {
    GameScene& scene;
    Tower& tower;
    const Weapon& weapon;
    GameObject* target;
    Vec2 point;
    Vec2 muzzle;
    Vec2 direction;

    Strike Roll() const { return Strike::Roll(scene, tower); }
};

// The place of one among several that are spread evenly about 0.
double Spread(int index, int count)
{
    // Dividing by 2.0 keeps the halves: three give -1, 0 and 1, two give -0.5 and 0.5, and a
    // single one gets 0.
    return index - (count - 1) / 2.0;
}

void Lay(const Aim& aim, const NodePtr& beam, Vec2 from, Vec2 to)
{
    aim.scene.GetTmxLayer()->AddAt(beam, from, Depth::kBullet);
    // Only the length is stretched to fit: a distance of 256 gives an x scale of 2, while the
    // thickness stays at the weapon's scale.
    beam->SetRotation(-(to - from).Angle()).SetScale({Distance(from, to) / kBeamPictureLength, aim.weapon.scale});
}

void ShowBeam(const Aim& aim, Vec2 from, Vec2 to)
{
    const auto beam = Sprite::Create(aim.weapon.picture);
    // Anchored at the middle of its left edge, the picture starts at `from` and stretches towards
    // `to`.
    beam->SetAnchor({0, 0.5});
    Lay(aim, beam, from, to);
    // Lay must have set the scale by now: its x is read here so that the beam thins out without
    // getting shorter.
    beam->Run(Sequence(ScaleTo(kBeamSeconds, Vec2{beam->Scale().x, 0.1}, Ease::QuadIn), RemoveSelf()));
}

// Further bullets go to further targets while there are any.
void ShootVolley(const Aim& aim)
{
    const Vec2 side{-aim.direction.y, aim.direction.x};
    std::vector<ObjectId> taken;
    for (int index = 0; index < aim.weapon.bullets; ++index) {
        const GameObject* other = aim.scene.GetTargets().Nearest(aim.tower.GetPosition(), aim.weapon.range, taken);
        const bool focused = aim.target && aim.scene.GetSelectTargetId() == aim.target->GetObjectId();
        // The first bullet keeps to the given target, and the rest follow it too when it is the
        // selected one or no other is left. With three bullets and two monsters, the third goes
        // back to the first monster. Without a given target there is nothing to fall back on, and
        // the volley ends early.
        const GameObject* target = aim.target && (index == 0 || focused || !other) ? aim.target : other;
        if (!target)
            return;
        taken.push_back(target->GetObjectId());
        // The bullets start side by side across the line of fire: two of them leave 10 to either
        // side of the muzzle.
        Shots::Homing(aim.Roll(), aim.muzzle + side * kVolleySpacing * Spread(index, aim.weapon.bullets), *target);
    }
}

void ThrowFan(const Aim& aim, void (*shot)(const Strike&, Vec2, Vec2))
{
    for (int index = 0; index < aim.weapon.bullets; ++index) {
        // Three bullets leave at -15, 0 and 15 degrees from the aim, two at -7.5 and 7.5.
        const double degrees = aim.direction.Angle() + kFanStepDegrees * Spread(index, aim.weapon.bullets);
        shot(aim.Roll(), aim.muzzle, Vec2::FromAngle(degrees));
    }
}

void BurnLine(const Aim& aim)
{
    // The line runs the weapon's full range from the muzzle, however near the target stands, so it
    // also catches what is behind it.
    const Vec2 end = aim.muzzle + aim.direction * aim.weapon.range;
    // The flame is shown for one cooldown, yet its damage is dealt once, below, like that of the
    // other lines.
    if (aim.weapon.kind == EAttackType::LineFire)
        Lay(aim, Effect::Create(aim.weapon.areaEffect, {.life = aim.weapon.cooldown}), aim.muzzle, end);
    else
        ShowBeam(aim, aim.muzzle, end);
    const Strike strike = aim.Roll();
    for (GameObject* caught : aim.scene.GetTargets().OnLine(aim.muzzle, end, aim.weapon.width / 2))
        strike.Hit(*caught);
}

void Pulse(const Aim& aim)
{
    const Strike strike = aim.Roll();
    // Centred on the tower, so neither the target nor the aim point matters here.
    strike.ShowArea(aim.tower.GetPosition(), aim.weapon.range, Depth::kGroundEffect);
    for (GameObject* caught : aim.scene.GetTargets().InCircle(aim.tower.GetPosition(), aim.weapon.range))
        strike.Hit(*caught);
}

void LeapChain(const Aim& aim)
{
    const Strike strike = aim.Roll();
    std::vector<ObjectId> struck;
    Vec2 from = aim.muzzle;
    double share = 1;
    // The share falls after each link: 1, 0.6, 0.36 and so on. The chain ends at the weapon's
    // number of targets or when nobody new is within reach of the last one, and a null target
    // starts none.
    for (GameObject* link = aim.target; link && std::ssize(struck) < aim.weapon.targets; share *= kChainShare) {
        ShowBeam(aim, from, link->GetPosition());
        // Position and id are taken before the hit, which may kill the link; it is not read again
        // afterwards.
        from = link->GetPosition();
        struck.push_back(link->GetObjectId());
        strike.Hit(*link, share);
        link = aim.scene.GetTargets().Nearest(from, kChainReach, struck);
    }
}

} // namespace

void Attack(GameScene& scene, Tower& tower, GameObject* target, Vec2 aimPoint)
{
    // A kill may change the tower's buffs, and with them its weapon.
    const auto weapon = tower.ShareWeapon();
    const Vec2 point = target ? target->GetPosition() : aimPoint;
    const Vec2 muzzle = tower.GetMuzzle();
    const Aim aim{scene, tower, *weapon, target, point, muzzle, (point - muzzle).Normalized()};
    switch (weapon->kind) {
    case EAttackType::Bullet:
    case EAttackType::BounceBullet:
        return ShootVolley(aim);
    case EAttackType::CollideBullet:
        return ThrowFan(aim, Shots::Piercing);
    case EAttackType::Fan:
        return ThrowFan(aim, Shots::Rocket);
    case EAttackType::HuiXuan:
        return ThrowFan(aim, Shots::Boomerang);
    case EAttackType::Line:
    case EAttackType::LineAnim:
    case EAttackType::LineFire:
        return BurnLine(aim);
    case EAttackType::AOE:
        return Pulse(aim);
    case EAttackType::Chain:
        return LeapChain(aim);
    case EAttackType::Anim:
        return aim.Roll().Burst(point, target);
    case EAttackType::Tornado: // only a skill raises one
    case EAttackType::None:
    case EAttackType::CantAttack:
        return;
    }
}

} // namespace hg
