/*
 * Loads the configuration tables and checks their rows. The accessors read a table on the first
 * call, keep it for the rest of the run and put an empty one in place of a file that fails. Check
 * reads the files by itself and lets the error out instead. The row checks call the same
 * ReadWeapon and ReadBuff that play uses and drop the results, so what passes here can also be
 * read in battle.
 */
#include "core/Tables.h"

#include "core/Weapon.h"
#include "engine/Log.h"

#include <algorithm>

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
        // The empty table keeps the file's name. Lookups in it find no rows, so callers need no
        // special case for a failed load.
        return ConfigNode::Parse("{}", FileOf(table));
    }
}

// The buff that is read is thrown away; an unreadable one makes ReadBuff throw.
void CheckBuffs(const ConfigNode& row, std::string_view key)
{
    for (const ConfigNode& use : row.GetChildren(key))
        ReadBuff(use);
}

void CheckWeapon(const ConfigNode& row)
{
    // Must come first: with no levels the loop below would not run and the row would pass.
    if (row.GetArrayCount("Levels") == 0)
        row.Refuse("Levels", "at least one level is needed");
    // Levels count from 1, so a row with three is read as 1, 2 and 3.
    for (int level = 1; level <= row.GetArrayCount("Levels"); ++level)
        ReadWeapon(row, level);
}

void CheckTower(const ConfigNode& row)
{
    CheckWeapon(row);
    // Price and model are asked of each level itself, so here a value in the row does not stand in
    // for one that a level lacks.
    for (const ConfigNode& level : row.GetChildren("Levels")) {
        level.RequirePositive("Money");
        level.RequireString("Anim");
    }
}

void CheckHero(const ConfigNode& row)
{
    row.RequireString("Anim");
    // Towers() is the joined table, so a weapon is found there although it has a file of its own.
    if (!Towers().Has(row.RequireString("Equip")))
        row.Refuse("Equip", "no such weapon");
    // Tested before the skill's own values, so that a missing skill is reported as such and not as
    // a missing time.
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
    // Healing is optional, but must be readable where it is given.
    if (const ConfigNode heal = row.GetChildByName("Heal"))
        ReadBuff(heal);
}

void CheckBuilding(const ConfigNode& row)
{
    row.RequireString("Icon");
    row.RequirePositive("HP");
    CheckBuffs(row, "Buffs");
    // An empty name and "Random" stand for no fixed pick-up and are not looked up.
    const std::string fruit = row.GetString("Fruit");
    if (!fruit.empty() && fruit != "Random" && !Fruits().Has(fruit))
        row.Refuse("Fruit", "no such pick-up");
}

void CheckFruit(const ConfigNode& row)
{
    row.RequireString("Anim");
    for (const std::string_view key : {"Buff", "Buff_MoneyBox"})
        if (const ConfigNode buff = row.GetChildByName(key))
            ReadBuff(buff);
    const bool lendsHero = static_cast<EFruitType>(row.GetInt("FruitType")) == EFruitType::TryOut;
    // The type must exist and be marked as a hero; an ordinary tower is refused like an unknown
    // name.
    if (lendsHero && Towers().GetChildByName(row.GetString("TowerType")).GetInt("IsAnimal") != 1)
        row.Refuse("TowerType", "no such hero");
}

void CheckHome(const ConfigNode& row)
{
    row.RequireString("Anim");
}

// The names serve twice, as keys for CheckRows and as file names for Check, which visits them in
// this order. A new table with required values needs an entry here.
constexpr std::pair<std::string_view, void (*)(const ConfigNode& row)> kRowChecks[] = {
    {"towers", CheckTower},       {"weapons", CheckWeapon}, {"heroes", CheckHero}, {"monsters", CheckMonster},
    {"buildings", CheckBuilding}, {"fruits", CheckFruit},   {"homes", CheckHome},
};

} // namespace

const ConfigNode& Towers()
{
    // Three files become one table, so one lookup serves towers, heroes and weapons. If one of
    // them fails to load, the rows of the other two remain.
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

const ConfigNode& Themes()
{
    static const ConfigNode table = LoadOrEmpty("themes");
    return table;
}

void CheckRows(std::string_view table, const ConfigNode& rows)
{
    // The table must be one of the names in kRowChecks, because the entry found is used at once.
    const auto check = std::ranges::find(kRowChecks, table, [](const auto& entry) { return entry.first; })->second;
    for (const std::string& type : rows.Keys())
        check(rows.GetChildByName(type));
}

void Check()
{
    // Set after the last table, so a refusal leaves it false and the next call starts over from
    // the first table. After one success further calls cost nothing.
    static bool passed = false;
    if (passed)
        return;
    // Each file is read again by itself, so that a refusal names the right one.
    for (const auto& [table, check] : kRowChecks)
        CheckRows(table, ConfigNode::Load(FileOf(table)));
    passed = true;
}

} // namespace hg::Tables
