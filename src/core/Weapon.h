// How a tower attacks at one level, as read from config/towers.json.
#pragma once

#include "core/Buff.h"
#include "core/Config.h"

#include <optional>

namespace hg {

// docs/formats/tables.md describes the keys of the same names.
struct Weapon {
    EAttackType kind = EAttackType::None;
    double power = 0;
    double range = 0;
    double cooldown = 0;
    double windUp = 0;
    int bullets = 1;
    int targets = 1;
    double splash = 0;
    double width = 0;
    double critChance = 0;
    bool ignoresArmour = false;

    // What a hit may add.
    double buffChance = 0;
    std::optional<Buff> buff;
    double knockBack = 0;
    double knockBackTime = 0;

    // How it looks and sounds.
    double speed = 0;
    double arc = 0;
    double spin = 0;
    double scale = 1;
    std::string picture;
    std::string specialPicture;
    std::string areaEffect;
    double areaEffectRadius = 0;
    std::string hitEffect;
    std::string hitSound;

    bool Attacks() const { return kind != EAttackType::None && kind != EAttackType::CantAttack; }
};

// A level's key, or else the type's.
ConfigNode LevelProperty(const ConfigNode& type, int level, std::string_view key);

// Throws ConfigError.
Weapon ReadWeapon(const ConfigNode& type, int level);

} // namespace hg
