/*
 * Builds the Weapon of one tower type at one level from its config node. ReadWeapon settles the
 * kind of attack first and stops there for kinds that do not attack. Otherwise it reads the
 * numbers, then the buff or knock-back, then the bullet's look, which depends on the kind already
 * being set. Values it cannot accept end in Refuse.
 */
#include "core/Weapon.h"

namespace hg {
namespace {

constexpr std::pair<std::string_view, EAttackType> kAttackTypes[] = {
    {"None", EAttackType::None},
    {"Bullet", EAttackType::Bullet},
    {"Line", EAttackType::Line},
    {"AOE", EAttackType::AOE},
    {"CollideBullet", EAttackType::CollideBullet},
    {"BounceBullet", EAttackType::BounceBullet},
    {"Fan", EAttackType::Fan},
    {"CantAttack", EAttackType::CantAttack},
    {"HuiXuan", EAttackType::HuiXuan},
    {"Chain", EAttackType::Chain},
    {"LineAnim", EAttackType::LineAnim},
    {"Anim", EAttackType::Anim},
    {"LineFire", EAttackType::LineFire},
};

EAttackType ReadKind(const ConfigNode& type, int level)
{
    const std::string name = LevelProperty(type, level, "AttackType").AsString();
    for (const auto& [known, kind] : kAttackTypes)
        if (known == name)
            return kind;
    type.Refuse("AttackType", "no such kind of attack");
}

// The kinds for which ReadLook insists on a bullet speed above 0.
bool Throws(EAttackType kind)
{
    using enum EAttackType;
    return kind == Bullet || kind == CollideBullet || kind == BounceBullet || kind == Fan || kind == HuiXuan;
}

void ReadLook(Weapon& weapon, const ConfigNode& type, int level)
{
    // Taken from the type itself, so among the bullet's properties only BulletScale and
    // BulletPicture can differ by level.
    const ConfigNode bullet = type.GetChildByName("Bullet");
    if (Throws(weapon.kind) && bullet.GetFloat("Speed") <= 0)
        type.Refuse("Bullet/Speed", "a number above 0 is needed");
    weapon.speed = bullet.GetFloat("Speed");
    weapon.arc = bullet.GetFloat("Arc");
    weapon.spin = bullet.GetFloat("Spin");
    weapon.scale = LevelProperty(type, level, "BulletScale").AsNumber(1);
    const ConfigNode ownPicture = LevelProperty(type, level, "BulletPicture");
    weapon.picture = ownPicture ? ownPicture.AsString() : bullet.GetString("Picture");
    weapon.specialPicture = bullet.GetString("SpecialPicture");
    weapon.areaEffect = bullet.GetString("AreaEffect");
    weapon.areaEffectRadius = bullet.GetFloat("AreaEffectRadius");
    weapon.hitEffect = bullet.GetString("HitEffect");
    weapon.hitSound = bullet.GetString("HitSound");
}

void ReadExtras(Weapon& weapon, const ConfigNode& extra)
{
    // No Buff node means a chance of 0, while a node without a Chance counts as 1.
    weapon.buffChance = extra ? extra.GetFloat("Chance", 1) : 0;
    // Knock-back and buff exclude each other: a node with KnockBack is not read as a buff, and its
    // Life is the time of the push.
    if (extra.Has("KnockBack")) {
        weapon.knockBack = extra.GetFloat("KnockBack");
        weapon.knockBackTime = extra.RequirePositive("Life");
    } else if (extra) {
        weapon.buff = ReadBuff(extra);
    }
}

} // namespace

// Levels count from 1. The fallback works key by key, so a level needs to list only what differs
// from the type.
ConfigNode LevelProperty(const ConfigNode& type, int level, std::string_view key)
{
    const ConfigNode own = type.GetChildByName("Levels").GetChildByIndex(level - 1).GetChildByName(key);
    return own ? own : type.GetChildByName(key);
}

Weapon ReadWeapon(const ConfigNode& type, int level)
{
    Weapon weapon{.kind = ReadKind(type, level)};
    // Must come before the numbers, as a type that does not attack may lack Power, Range and
    // AttackCD.
    if (!weapon.Attacks())
        return weapon;

    const auto number = [&](std::string_view key, double absent = 0) {
        return LevelProperty(type, level, key).AsNumber(absent);
    };
    // A missing key reads as 0 and so is refused just like a zero or negative one.
    const auto positive = [&](std::string_view key) {
        if (number(key) <= 0)
            type.Refuse(key, "every level needs a number above 0");
        return number(key);
    };
    // Power is the total over all pulses: 20 with 3 pulses gives 60.
    weapon.power = positive("Power") * number("Pulses", 1);
    weapon.range = positive("Range");
    weapon.cooldown = positive("AttackCD");
    weapon.windUp = number("WindUp");
    // The cast drops fractions, so 2.9 becomes 2.
    weapon.bullets = static_cast<int>(number("Bullets", 1));
    weapon.targets = static_cast<int>(number("Targets", 1));
    weapon.splash = number("Splash");
    weapon.width = number("Width");
    weapon.critChance = number("CritChance");
    weapon.ignoresArmour = number("IgnoresArmour") == 1;
    ReadExtras(weapon, LevelProperty(type, level, "Buff"));
    ReadLook(weapon, type, level);
    return weapon;
}

} // namespace hg
