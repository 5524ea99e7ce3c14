/*
 * Tests the values of a level whose map has been read and refuses the first bad one by way of
 * ConfigError; nothing is changed or returned. CheckLevel goes from the level's own numbers to its
 * towers, obstacles and waves. Names are tested by handing a predicate down to CheckName, either
 * directly or through CheckList. The map must be read beforehand, because path indices, placed
 * towers and obstacles are checked against what it yielded.
 */
#include "core/LevelCheck.h"

#include "core/Building.h"
#include "core/Fruit.h"
#include "core/Tables.h"
#include "core/Tower.h"

#include <algorithm>
#include <cctype>

namespace hg {
namespace {

using Known = bool (*)(const std::string& type);

bool IsMonster(const std::string& type)
{
    return Tables::Monsters().Has(type);
}

bool IsReleasable(const std::string& type)
{
    return Tower::IsTower(type) || Fruit::IsFruit(type) || Building::IsBuilding(type);
}

// A chain may begin with the amount of its fruit.
bool IsChainLink(const std::string& type)
{
    // The cast is needed because isdigit is undefined for negative values, which a plain char can
    // hold.
    return Building::IsBuilding(type) || (!type.empty() && std::isdigit(static_cast<unsigned char>(type.front())));
}

void CheckName(const ConfigNode& owner, std::string_view key, const std::string& type, Known known)
{
    if (!known(type))
        owner.Refuse(key, "\"" + type + "\" is unknown");
}

// Checks the first field of each entry of a list such as "Meat,0.2#Pear,0.1".
void CheckList(const ConfigNode& owner, std::string_view key, Known known)
{
    const std::string list = owner.GetString(key);
    // An empty list passes without a round. In "Meat,0.2#Pear,0.1" the first entry ends at 8 and
    // the next starts at 9; the last one ends at the size of the list.
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::min(list.find('#', start), list.size());
        // The inner min ignores a comma that belongs to a later entry: "Meat#Pear,0.1" still gives
        // "Meat" first.
        CheckName(owner, key, list.substr(start, std::min(list.find(',', start), end) - start), known);
        start = end + 1;
    }
}

void CheckTowers(const Level& level)
{
    for (const std::string_view key : {"Towers", "HideTowers"})
        for (const std::string& type : level.data.GetStrings(key))
            CheckName(level.data, key, type, Tower::IsTower);
    for (const std::string& type : level.data.GetChildByName("RandomTowers").Keys())
        CheckName(level.data, "RandomTowers", type, Tower::IsTower);
    for (const TileObject& placed : level.towers)
        if (placed.properties.GetInt("Level") > Tables::Towers().GetChildByName(placed.type).GetArrayCount("Levels"))
            placed.properties.Refuse("Level", "the tower has no such level");
}

void CheckObstacle(const ConfigNode& properties)
{
    for (const std::string_view key : {"Tower", "Tower1", "Tower2", "Tower3", "Tower4"})
        CheckList(properties, key, IsReleasable);
    CheckList(properties, "BuildCreate", IsChainLink);
    CheckList(properties, "RandomTower", Tower::IsTower);
}

void CheckEntry(const Level& level, const ConfigNode& entry)
{
    CheckName(entry, "Type", entry.GetString("Type"), IsMonster);
    CheckList(entry, "Drop", Fruit::IsFruit);
    CheckList(entry, "FlyFruit", Fruit::IsFruit);
    // These keys may be left out, but one that is given must be positive.
    for (const std::string_view key : {"Count", "HP", "Speed"})
        if (entry.Has(key))
            entry.RequirePositive(key);
    // Paths count from 0, so a map with two of them accepts 0 and 1.
    if (entry.GetInt("Path") < 0 || entry.GetInt("Path") >= std::ssize(level.paths))
        entry.Refuse("Path", "the map has no such path");
    for (const ConfigNode& skill : entry.GetChildren("Skill"))
        if (static_cast<ESkillType>(skill.GetInt("SkillType")) == ESkillType::CreateMonster)
            CheckName(skill, "MonsterType", skill.GetString("MonsterType"), IsMonster);
}

void CheckWaves(const Level& level)
{
    const auto waves = level.data.GetChildren("Monsters");
    // A wave without a first element has no entries.
    const auto isEmpty = [](const ConfigNode& wave) { return !wave.GetChildByIndex(0); };
    if (waves.empty() || std::ranges::any_of(waves, isEmpty))
        level.data.Refuse("Monsters", "waves of at least one entry are needed");
    for (const ConfigNode& wave : waves)
        for (const ConfigNode& entry : wave.Elements())
            CheckEntry(level, entry);
    if (const ConfigNode honey = level.data.GetChildByName("Honey")) {
        CheckList(honey, "Carriers", IsMonster);
        // Waves count from 1 here: of five waves, 5 is the last that passes.
        if (honey.RequirePositive("Wave") > std::ssize(waves))
            honey.Refuse("Wave", "the level has no such wave");
    }
}

} // namespace

void CheckLevel(const Level& level)
{
    level.data.RequirePositive("Money");
    if (level.data.Has("HPBase"))
        level.data.RequirePositive("HPBase");
    if (level.type == ELevelType::Boss)
        level.data.RequirePositive("GameTime");
    const auto isFort = [](const auto& obstacle) { return obstacle->type == "Fort"; };
    // Both a missing fort and a second one are refused; other level types may have any number.
    if (level.type == ELevelType::Fort && std::ranges::count_if(level.obstacles, isFort) != 1)
        level.data.Refuse("Map", "a fort level needs exactly one fort");
    CheckTowers(level);
    for (const auto& obstacle : level.obstacles)
        CheckObstacle(obstacle->properties);
    CheckWaves(level);
}

} // namespace hg
