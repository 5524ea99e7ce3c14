// A lasting influence on an object. docs/formats/tables.md says what each kind does with its value.
#pragma once

#include "core/Enums.h"
#include "core/ObjectId.h"

#include <string>

namespace hg {

class ConfigNode;

// A life that outlasts any battle.
constexpr double kWholeBattle = 99999;

struct Buff {
    EBuffType m_Type{};
    double m_Value = 0;
    double m_Life = kWholeBattle; // seconds left
    int m_ConflictId = 0;         // buffs of one type that share an id other than 0 compete
    int m_Priority = 0;           // a newcomer replaces the weakest rival unless its priority is lower
    int m_Stack = 0;              // how many rivals may stand side by side; 0 counts as 1
    std::string m_TowerType{};    // who is credited with its damage
    MaybeId m_BulletObjectId{};
    std::string m_EffectName{}; // shown on the model while it lasts
    MaybeId m_CasterId{};
    double m_Ticker = 0;      // seconds since it last acted
    double m_ExecuteTime = 0; // seconds between two acts of a Damage or Life buff
    double m_AddPower = 0;    // damage added to each act
};

// Reads {"Name": a row of config/buffs.json}, whose "Value" and "Life" it may override. Throws ConfigError.
Buff ReadBuff(const ConfigNode& use);

} // namespace hg
