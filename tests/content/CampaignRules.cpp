// The rules that concern more than one level.
#include "content/LevelRules.h"

#include "Campaign.h"
#include "core/Tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <utility>

namespace hg {
namespace {

using NameSet = std::set<std::string>;

// The messages in GapsInCampaign spell this number out as "six", so change them together.
constexpr int kLeastOfEachSpecialType = 6;
// The message in CheckOrderOfTowers names level 4 in words of its own and has to follow this.
constexpr int kFirstStrengthenedLevel = 4;
// Compared with the Type of the first entry in each level's Quest2; a kind that no level uses is
// reported as a gap.
constexpr int kConditionKinds[] = {1, 2, 3, 4, 101, 102, 201, 202, 203, 204, 301, 302, 303, 501, 502, 601, 602};

void Add(NameSet& set, const std::vector<std::string>& names)
{
    set.insert(names.begin(), names.end());
}

// Tries the map as it is, mirrored left to right, top to bottom, and both ways. Only whether a
// tile is a Way counts, so maps that differ in other tiles still have one shape.
bool HaveOnePathShape(const Level& one, const Level& other)
{
    for (const auto& flips : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        const auto agrees = [&](TilePos tile) {
            const auto [flipX, flipY] = flips;
            // Mirroring counts from the far edge: on a map 12 columns wide, column 2 would answer
            // to column 12 - 1 - 2 = 9.
            const TilePos image{flipX ? kMapColumns - 1 - tile.x : tile.x, flipY ? kMapRows - 1 - tile.y : tile.y};
            return (one.phy[tile] == EPhy::Way) == (other.phy[image] == EPhy::Way);
        };
        if (std::ranges::all_of(AllTiles(), agrees))
            return true;
    }
    return false;
}

// Compares each pair once and blames the later level. The inner loop has no check for the end: it
// relies on ascending ids and stops at the level itself.
void CheckMapsDiffer(const LevelsById& levels, Faults& faults)
{
    for (const auto& [id, level] : levels)
        for (auto earlier = levels.begin(); earlier->first < id; ++earlier)
            if (HaveOnePathShape(level, earlier->second))
                faults.push_back(fmt::format("level {} has the paths of level {}", id, earlier->first));
}

void CheckOnceKeys(const LevelsById& levels, Faults& faults)
{
    NameSet used;
    for (const auto& [id, level] : levels) {
        std::vector keys{level.data.GetChildByName("Honey").GetString("OnceKey")};
        for (const ConfigNode& entry : WaveEntries(level))
            keys.push_back(entry.GetString("DropOnceKey"));
        // Empty keys mean that nothing is marked as once-only, so they may repeat. One set serves
        // all levels, so a key used twice within a single level is a fault as well.
        for (const std::string& key : keys)
            if (!key.empty() && !used.insert(key).second)
                faults.push_back(fmt::format("level {} repeats the once-only key {}", id, key));
    }
}

// Walks the levels in order and gathers in "met" the towers offered so far.
void CheckOrderOfTowers(const LevelsById& levels, Faults& faults)
{
    NameSet met;
    for (const auto& [id, level] : levels) {
        const auto offered = OfferedTowers(level);
        if (id == kFirstStrengthenedLevel &&
            std::ranges::none_of(offered, [&](const auto& type) { return met.contains(type); }))
            faults.push_back("level 4 offers no earlier tower to strengthen");
        // The order matters. Added before the check above, the level's own towers would pass as
        // earlier ones; added after the loop below, a level could not draw at random a tower that
        // it offers itself.
        Add(met, offered);
        for (const std::string& type : level.data.GetChildByName("RandomTowers").Keys())
            if (!met.contains(type))
                faults.push_back(fmt::format("level {} draws {} before it is met", id, type));
    }
}

// Only the first boss in order of levels has to teach the shield. A campaign without a boss passes
// here, and GapsInCampaign reports it.
void CheckFirstBoss(const LevelsById& levels, Faults& faults)
{
    const auto first = std::ranges::find(levels, ELevelType::Boss, [](const auto& entry) { return entry.second.type; });
    if (first == levels.end())
        return;
    const ConfigNode& data = first->second.data;
    if (std::ranges::count(data.GetStrings("Tutorial"), "TapShield") == 0 || data.GetInt("ShowTouch") == 0)
        faults.push_back(fmt::format("level {} has the first boss, but not TapShield and ShowTouch", first->first));
}

// Flattens all that the levels use into one set of strings. Their spelling, such as "card of " or
// "condition 101", must match EverythingWanted letter for letter, or a thing that is there counts
// as missing. Names that nobody wants do no harm.
NameSet EverythingIn(const LevelsById& levels)
{
    NameSet seen{"Net", "Net2", "Honey", "FestivalGift1", "card of HuoChai"}; // these come by the rules
    for (const auto& [id, level] : levels) {
        Add(seen, ObstaclesAndContents(level));
        Add(seen, TypesIn(level.data.GetChildByName("Honey"), "Carriers"));
        for (const ConfigNode& entry : WaveEntries(level)) {
            seen.insert(entry.GetString("Type"));
            Add(seen, TypesIn(entry, "Drop"));
        }
        seen.insert("card of " + level.data.GetString("IntroObj"));
        seen.insert(fmt::format("condition {}", level.data.GetChildByName("Quest2").GetChildByIndex(0).GetInt("Type")));
        seen.insert(fmt::format("level {}", id));
        // Any type other than Normal will do, so one such level covers its chapter.
        if (level.type != ELevelType::Normal)
            seen.insert(fmt::format("boss or fort in chapter {}", ChapterOfLevel(id)));
    }
    return seen;
}

NameSet EverythingWanted()
{
    NameSet wanted;
    for (const ConfigNode& table : {Tables::Monsters(), Tables::Buildings(), Tables::Fruits()})
        Add(wanted, table.Keys());
    // A card is wanted only for towers that have a Descp3.
    for (const std::string& type : Tables::Towers().Keys())
        if (Tables::Towers().GetChildByName(type).Has("Descp3"))
            wanted.insert("card of " + type);
    for (const int kind : kConditionKinds)
        wanted.insert(fmt::format("condition {}", kind));
    for (int id = 1; id <= kLevelCount; ++id)
        wanted.insert(fmt::format("level {}", id));
    // The first chapter may do without a boss or fort, so the count starts at 2.
    for (int chapter = 2; chapter <= kChapterCount; ++chapter)
        wanted.insert(fmt::format("boss or fort in chapter {}", chapter));
    return wanted;
}

} // namespace

// The checks share one signature and one list. None stops the others, so a single run reports all
// faults, grouped by check.
Faults FaultsBetweenLevels(const LevelsById& levels)
{
    Faults faults;
    for (const auto check : {CheckMapsDiffer, CheckOnceKeys, CheckOrderOfTowers, CheckFirstBoss})
        check(levels, faults);
    return faults;
}

Faults GapsInCampaign(const LevelsById& levels)
{
    Faults gaps;
    // Needs both sides sorted, which NameSet sees to. What is left is wanted but in no level.
    std::ranges::set_difference(EverythingWanted(), EverythingIn(levels), std::back_inserter(gaps));
    // These are totals over the whole campaign, apart from the rule for each chapter above.
    for (const auto& [type, name] :
         {std::pair{ELevelType::Boss, "six boss levels"}, {ELevelType::Fort, "six fort levels"}})
        if (std::ranges::count(levels, type, [](const auto& entry) { return entry.second.type; }) <
            kLeastOfEachSpecialType)
            gaps.push_back(name);
    return gaps;
}

} // namespace hg
