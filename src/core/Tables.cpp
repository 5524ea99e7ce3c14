#include "core/Tables.h"

#include "core/Weapon.h"
#include "engine/Log.h"

namespace hg::Tables {
namespace {

std::string FileOf(std::string_view table)
{
    return "config/" + std::string(table) + ".json";
}

ConfigNode LoadOrEmpty(std::string_view table)
{
    try {
        return ConfigNode::Load(FileOf(table));
    } catch (const ConfigError& error) {
        Log::Error("{}", error.what());
        return ConfigNode::Parse("{}", FileOf(table));
    }
}

// Reads the file itself and not the kept table, so that a refusal names the right file.
void CheckRows(std::string_view table, void (*check)(const ConfigNode& row))
{
    const ConfigNode rows = ConfigNode::Load(FileOf(table));
    for (const std::string& type : rows.Keys())
        check(rows.GetChildByName(type));
}

void CheckBuffs(const ConfigNode& row, std::string_view key)
{
    for (const ConfigNode& use : row.GetChildren(key))
        ReadBuff(use);
}

void CheckWeapon(const ConfigNode& row)
{
    if (row.GetArrayCount("Levels") == 0)
        row.Refuse("Levels", "at least one level is needed");
    for (int level = 1; level <= row.GetArrayCount("Levels"); ++level)
        ReadWeapon(row, level);
}

void CheckTower(const ConfigNode& row)
{
    CheckWeapon(row);
    for (const ConfigNode& level : row.GetChildren("Levels")) {
        level.RequirePositive("Money");
        level.RequireString("Anim");
    }
}

void CheckHero(const ConfigNode& row)
{
    row.RequireString("Anim");
    if (!Towers().Has(row.RequireString("Equip")))
        row.Refuse("Equip", "no such weapon");
    if (!row.Has("Skill"))
        row.Refuse("Skill", "a skill is needed");
    row.GetChildByName("Skill").RequirePositive("Time");
    CheckBuffs(row.GetChildByName("Skill"), "Buffs");
    CheckBuffs(row, "AnimalBuff");
}

void CheckMonster(const ConfigNode& row)
{
    row.RequireString("Anim");
    row.RequirePositive("HP");
    row.RequirePositive("Speed");
    CheckBuffs(row, "Buffs");
    if (const ConfigNode heal = row.GetChildByName("Heal"))
        ReadBuff(heal);
}

void CheckBuilding(const ConfigNode& row)
{
    row.RequireString("Icon");
    row.RequirePositive("HP");
    CheckBuffs(row, "Buffs");
    const std::string fruit = row.GetString("Fruit");
    if (!fruit.empty() && fruit != "Random" && !Fruits().Has(fruit))
        row.Refuse("Fruit", "no such pick-up");
}

void CheckFruit(const ConfigNode& row)
{
    row.RequireString("Anim");
    if (const ConfigNode buff = row.GetChildByName("Buff"))
        ReadBuff(buff);
}

} // namespace

const ConfigNode& Towers()
{
    static const ConfigNode table =
        ConfigNode::Join({LoadOrEmpty("towers"), LoadOrEmpty("heroes"), LoadOrEmpty("weapons")}, FileOf("towers"));
    return table;
}

const ConfigNode& Monsters()
{
    static const ConfigNode table = LoadOrEmpty("monsters");
    return table;
}

const ConfigNode& Buildings()
{
    static const ConfigNode table = LoadOrEmpty("buildings");
    return table;
}

const ConfigNode& Homes()
{
    static const ConfigNode table = LoadOrEmpty("homes");
    return table;
}

const ConfigNode& Fruits()
{
    static const ConfigNode table = LoadOrEmpty("fruits");
    return table;
}

const ConfigNode& Buffs()
{
    static const ConfigNode table = LoadOrEmpty("buffs");
    return table;
}

const ConfigNode& Effects()
{
    static const ConfigNode table = LoadOrEmpty("effects");
    return table;
}

const ConfigNode& Themes()
{
    static const ConfigNode table = LoadOrEmpty("themes");
    return table;
}

void Check()
{
    static bool passed = false;
    if (passed)
        return;
    CheckRows("towers", CheckTower);
    CheckRows("weapons", CheckWeapon);
    CheckRows("heroes", CheckHero);
    CheckRows("monsters", CheckMonster);
    CheckRows("buildings", CheckBuilding);
    CheckRows("fruits", CheckFruit);
    CheckRows("homes", [](const ConfigNode& row) { row.RequireString("Anim"); });
    passed = true;
}

} // namespace hg::Tables
