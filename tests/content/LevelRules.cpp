/*
 * Checks one level against the rules and returns a text for each rule it breaks. FaultsOfLevel
 * builds an Inspector, which runs its checks in turn over the level's raw data, its map objects
 * and its wave entries, and gathers the texts in one shared list. The checks for boss and fort
 * levels run only for those types. A broken rule does not stop the run, so a check cannot rely on
 * an earlier one having passed. The free functions at the end flatten waves, obstacles and the
 * build menu into plain lists, which the checks search and count.
 */
#include "content/LevelRules.h"

#include "battle/ActorTools.h"
#include "battle/Monster.h"
#include "battle/Quest.h"
#include "battle/Tower.h"
#include "core/Core.h"
#include "core/Tables.h"
#include "guidance/StoryMsg.h"

#include <algorithm>
#include <regex>

namespace hg {
namespace {

using Names = std::vector<std::string>;
using std::ranges::all_of;
using std::ranges::any_of;
using std::ranges::count_if;

// Property keys of an obstacle that are read as release lists, with entries of the form
// name,level,weight.
constexpr const char* kReleaseLists[] = {"Tower", "Tower1", "Tower2", "Tower3", "Tower4"};
// Counts the hidden towers too, since OfferedTowers joins both lists.
constexpr std::size_t kMostTowerCells = 9;
constexpr int kLastStoryLevel = 22;
constexpr double kNetReach = 280;
// Share of an obstacle's longer side that is added to a tower's range in OutOfReach.
constexpr double kBodyShare = 0.4;

bool Lists(const Names& names, std::string_view name)
{
    return std::ranges::count(names, name) > 0;
}

ConfigNode RowOf(const TileObject& obstacle)
{
    return Tables::Buildings().GetChildByName(obstacle.type);
}

// Type 0 counts only for a name that IsFruit accepts, so a name that is no fruit is not judged by
// a lookup in the fruit table.
bool IsFood(const std::string& type)
{
    return Fruit::IsFruit(type) && Tables::Fruits().GetChildByName(type).GetInt("FruitType") == 0;
}

bool Covers(const TileObject& object, Vec2 point)
{
    // Corner to centre is half the size. A corner at (70, 140) and a centre at (140, 175) give a
    // rectangle of 140 by 70.
    const Vec2 size = (object.centre - object.corner) * 2;
    return Rect(object.corner, {size.x, size.y}).Contains(point);
}

// What its own row, its chain and its release lists name.
Names ContentsOf(const TileObject& obstacle, bool onlyCertain = false)
{
    // Repeats stay in the result, because CanBeMet counts how many of a type there are.
    Names types = TypesIn(obstacle.properties, "BuildCreate");
    // With onlyCertain, a release list counts only when it has exactly one entry. "Pear,1,1" is
    // certain to give a Pear, while "Meat,1,1#Pear,1,1" may give either and so adds nothing.
    for (const char* key : kReleaseLists)
        if (const Names listed = TypesIn(obstacle.properties, key); !onlyCertain || listed.size() == 1)
            types.insert(types.end(), listed.begin(), listed.end());
    // The obstacle's own type goes in before the next loop, so that the Fruit of its own row is
    // found as well.
    types.push_back(obstacle.type);
    // Loops over a copy, because push_back on the list being walked would invalidate the loop's
    // iterators. It also keeps the search one step deep: a Fruit added here is not looked up in
    // turn.
    for (const std::string& holder : Names(types))
        if (const ConfigNode row = Tables::Buildings().GetChildByName(holder); row.Has("Fruit"))
            types.push_back(row.GetString("Fruit"));
    return types;
}

// Keeps references to the level and its data, so the level must outlive it. Meant for a single
// Inspect call: the fault list is not cleared, and a second call would report the same faults
// twice.
class Inspector {
public:
    Inspector(int id, const Level& level) : m_Id(id), m_Level(level), m_Data(level.data), m_Entries(WaveEntries(level))
    {
    }

    Faults Inspect()
    {
        CheckStarTimes();
        CheckConditions();
        CheckBuildMenu();
        CheckObstacles();
        CheckWaves();
        CheckDrops();
        // A level of another type has no ring, GameTime or fort life to judge, so these two checks
        // depend on the type.
        if (m_Level.type == ELevelType::Boss)
            CheckBoss();
        if (m_Level.type == ELevelType::Fort)
            CheckFort();
        CheckMapLessons();
        CheckWaveLessons();
        CheckDropLessons();
        CheckStory();
        return m_Faults;
    }

private:
    // Records a fault when the condition is false and then carries on. The text says what the
    // level lacks, and the tests look for a part of it, so a new wording must keep the part that
    // they match. Both arguments are evaluated even when the rule holds.
    void Need(bool holds, const std::string& what)
    {
        if (!holds)
            m_Faults.push_back("needs " + what);
    }

    int WaveCount() const { return m_Data.GetArrayCount("Monsters"); }
    bool Teaches(std::string_view lesson) const { return Lists(m_Data.GetStrings("Tutorial"), lesson); }
    // Exactly one: a map with two such towers counts as having no hero. IsBrokenByTheMap also uses
    // the result as the number 0 or 1.
    bool HasHero() const { return std::ranges::count(m_Level.towers, kHeroInUse, &TileObject::type) == 1; }

    // Returns the first obstacle in list order whose rectangle holds the point, or null. The level
    // keeps ownership.
    const TileObject* ObstacleOn(Vec2 point) const
    {
        for (const auto& obstacle : m_Level.obstacles)
            if (Covers(*obstacle, point))
                return obstacle.get();
        return nullptr;
    }

    // Centres of the tiles that are empty in the physics map and that no obstacle covers.
    std::vector<Vec2> FreeGround() const
    {
        std::vector<Vec2> points;
        for (const TilePos tile : AllTiles())
            if (m_Level.phy[tile] == EPhy::Empty && !ObstacleOn(kMapGrid.CenterOf(tile)))
                points.push_back(kMapGrid.CenterOf(tile));
        return points;
    }

    // Looks at the first path only, which must exist, and measures from the centres of its tiles.
    // A reach of 1 therefore demands a point practically on such a centre.
    bool IsNearPath(Vec2 point, double reach) const
    {
        return any_of(m_Level.paths.front().GetTiles(),
                      [=](TilePos tile) { return Distance(kMapGrid.CenterOf(tile), point) <= reach; });
    }

    // Ground that an obstacle frees counts, once that obstacle can be reached.
    std::vector<const TileObject*> OutOfReach() const
    {
        // Takes the longest range among Equip1 and the level's Towers, the latter at their top
        // level. Towers that are still hidden do not count.
        double range = Tables::Towers().GetChildByName("Equip1").GetFloat("Range");
        for (const std::string& type : m_Data.GetStrings("Towers"))
            range = std::max(range,
                             LevelProperty(Tables::Towers().GetChildByName(type), kTowerTopLevel, "Range").AsNumber());
        std::vector<const TileObject*> left;
        for (const auto& obstacle : m_Level.obstacles)
            left.push_back(obstacle.get());
        auto ground = FreeGround();
        // This test has a side effect: an obstacle that can be hit adds the empty tiles under it
        // to the ground, which may bring others into reach.
        const auto falls = [&](const TileObject* obstacle) {
            const Vec2 half = obstacle->centre - obstacle->corner;
            // The extra is 0.4 of the longer side. With a range of 150 and half sides of 35, the
            // reach is 150 + 2 * 0.4 * 35 = 178.
            const double reach = range + 2 * kBodyShare * std::max(half.x, half.y);
            if (!any_of(ground, [&](Vec2 point) { return Distance(point, obstacle->centre) <= reach; }))
                return false;
            for (const TilePos tile : AllTiles())
                if (m_Level.phy[tile] == EPhy::Empty && Covers(*obstacle, kMapGrid.CenterOf(tile)))
                    ground.push_back(kMapGrid.CenterOf(tile));
            return true;
        };
        // Repeats until a pass removes nothing, since list order must not matter. If B can only be
        // hit from the ground under A but stands before A in the list, the first pass removes A
        // and the second removes B. A pass that goes on has shortened the list, so the loop ends.
        while (std::erase_if(left, falls) > 0) {
        }
        return left;
    }

    Names Drops() const
    {
        Names types;
        for (const ConfigNode& entry : m_Entries)
            std::ranges::copy(TypesIn(entry, "Drop"), std::back_inserter(types));
        return types;
    }

    // Waves count from 1.
    std::vector<ConfigNode> EntriesOf(int wave) const
    {
        return m_Data.GetChildByName("Monsters").GetChildByIndex(wave - 1).Elements();
    }

    // An entry without a Count is one monster, so such an entry and one with Count 5 make 6.
    // Fractions are cut off entry by entry.
    int CrowdOf(int wave) const
    {
        int monsters = 0;
        for (const ConfigNode& entry : EntriesOf(wave))
            monsters += static_cast<int>(entry.GetFloat("Count", 1));
        return monsters;
    }

    // Money for killing every monster of the level. An entry's own Money replaces that of its
    // monster's row: Count 3 with Money 14 adds 42.
    double Bounties() const
    {
        double sum = 0;
        for (const ConfigNode& entry : m_Entries) {
            const ConfigNode row = Tables::Monsters().GetChildByName(entry.GetString("Type"));
            sum += entry.GetFloat("Count", 1) * entry.GetFloat("Money", row.GetFloat("Money"));
        }
        return sum;
    }

    // The first such wave, counted from 1, or nothing if no wave drops the type.
    std::optional<int> WaveThatDrops(std::string_view type) const
    {
        for (int wave = 1; wave <= WaveCount(); ++wave)
            if (any_of(EntriesOf(wave), [=](const ConfigNode& entry) { return Lists(TypesIn(entry, "Drop"), type); }))
                return wave;
        return std::nullopt;
    }

    // Covers waves 1 to lastWave and reads only the first entry of each, which is why CheckWaves
    // refuses a FlyFruit further back. The names are returned as written; whether they are food is
    // checked there too.
    Names FlyingFood(int lastWave) const
    {
        Names types;
        for (int wave = 0; wave < lastWave; ++wave)
            std::ranges::copy(
                TypesIn(m_Data.GetChildByName("Monsters").GetChildByIndex(wave).GetChildByIndex(0), "FlyFruit"),
                std::back_inserter(types));
        return types;
    }

    void CheckStarTimes()
    {
        const auto times = m_Data.GetChildren("StarTime");
        const auto isSound = [](const ConfigNode& time) {
            // Reading each time both as int and as float finds fractions: no whole number equals
            // 80.5, so that value fails.
            const int three = time.GetInt("Star3");
            const int two = time.GetInt("Star2");
            return 0 < three && three < two && three == time.GetFloat("Star3") && two == time.GetFloat("Star2");
        };
        // The count is needed beside all_of, which is true for an empty list.
        Need(times.size() == 3 && all_of(times, isSound),
             "three StarTime entries with 0 < Star3 < Star2 in whole seconds");
    }

    void CheckConditions()
    {
        Need(m_Data.GetArrayCount("Quest1") == 0, "an empty Quest1");
        Need(m_Data.GetArrayCount("Quest2") == 1, "one condition in Quest2");
        // Runs over whatever is there, so with two conditions both are judged besides the fault
        // for their number.
        for (const ConfigNode& element : m_Data.GetChildren("Quest2")) {
            const QuestEntry entry = QuestEntry::Read(element);
            Need(entry.Type != EQuest::NoUseSkill && Quest::GetIconName(entry),
                 "a condition of a known kind and type that can fail");
            Need(CanBeMet(entry), "what its condition names, for certain");
            Need(!IsBrokenByTheMap(entry), "a ban that the map's own towers keep");
        }
    }

    // The towers that the map places count as built.
    bool IsBrokenByTheMap(const QuestEntry& entry) const
    {
        // The hero does not use up the limit. Three placed towers with the hero among them count
        // as 2, which keeps a limit of 2 and breaks a limit of 1.
        if (entry.Type == EQuest::BuildTowerMost)
            return std::ssize(m_Level.towers) - HasHero() > entry.Args.count;
        // Only towers of the named type matter here. With a count of 0, a single one on the map
        // breaks the ban before play begins.
        return (entry.Type == EQuest::BuildTowerLimit || entry.Type == EQuest::NoBuildTower) &&
               std::ranges::count(m_Level.towers, entry.Args.type, &TileObject::type) > entry.Args.count;
    }

    // Asks whether the level surely holds what the condition names. Flying fruit and certain
    // contents of obstacles count; what monsters drop does not.
    bool CanBeMet(const QuestEntry& entry) const
    {
        using enum EQuest;
        Names certain = FlyingFood(WaveCount());
        for (const auto& obstacle : m_Level.obstacles)
            std::ranges::copy(ContentsOf(*obstacle, true), std::back_inserter(certain));
        const auto& [type, count] = entry.Args;
        switch (entry.Type) {
        // A tower must be a hero, stand in the build menu, hidden or not, or come out of an
        // obstacle for certain.
        case BuildTowerTopLevel:
        case BuildTowerLimit:
        case NoBuildTower:
        case KillMonsterByTower:
            return Tower_IsAnimal(type) || Lists(OfferedTowers(m_Level), type) || Lists(certain, type);
        case DestroyBuilding:
        case GetTowerFromBuilding:
        case NoDestroyBuilding:
        case GetFruit:
            // At least one is demanded even for a count of 0, so that a ban names something the
            // level has. "Igloo,1" on a map without an igloo gives 0 >= 1 and fails. Types that
            // start with "Net" pass without a search.
            return type.starts_with("Net") || std::ranges::count(certain, type) >= std::max(count, 1);
        case FindTower:
            return count_if(certain, Tower::IsTower) >= count;
        case GetFruitX:
            // A Random is not a fruit by name, so it is counted separately and added.
            return count_if(certain, Fruit::IsFruit) + std::ranges::count(certain, "Random") >= count;
        case NoUseMoneyInTime:
            return entry.Time > 0;
        // Other kinds are accepted without a search of the level.
        default:
            return true;
        }
    }

    void CheckBuildMenu()
    {
        // Sorted because adjacent_find sees only neighbours. A tower that is in both Towers and
        // HideTowers is a repeat too.
        Names cells = OfferedTowers(m_Level);
        std::ranges::sort(cells);
        Need(std::ranges::adjacent_find(cells) == cells.end(), "Towers and HideTowers without repeats");
        Need(cells.size() <= kMostTowerCells && !any_of(cells, Tower_IsAnimal),
             "nine towers at most, and no hero among them");
        for (const std::string& hidden : m_Data.GetStrings("HideTowers")) {
            // The Cage must release the tower for certain. One whose list has a second entry might
            // give something else and leave the cell locked.
            const auto frees = [&](const auto& cage) {
                return cage->type == "Cage" && Lists(ContentsOf(*cage, true), hidden);
            };
            Need(any_of(m_Level.obstacles, frees), "a Cage that frees " + hidden);
        }
        const Names pool = m_Data.GetChildByName("RandomTowers").Keys();
        // Works both ways: a Random cell without a pool fails, and so does a pool without a Random
        // cell.
        Need(Lists(cells, kRandomType) != pool.empty(), "RandomTowers exactly when it offers Random");
        Need(m_Id > 3 || pool.empty(), "no Random before level 4");
        // A tower that an obstacle names under RandomTower must also be a key of the pool.
        for (const auto& obstacle : m_Level.obstacles)
            for (const std::string& type : TypesIn(obstacle->properties, "RandomTower"))
                Need(Lists(pool, type), type + " in RandomTowers");
        const std::string introduced = m_Data.GetString("IntroObj");
        Need(introduced.empty() || Lists(cells, introduced) || Lists(ObstaclesAndContents(m_Level), introduced),
             "to hold its IntroObj");
    }

    void CheckObstacles()
    {
        // Uses everything that may come out, not only what is certain, so a food that is one of
        // several outcomes is enough for the food rule.
        const Names all = ObstaclesAndContents(m_Level);
        Need(any_of(m_Level.obstacles, [](const auto& obstacle) { return obstacle->type != "Fort"; }), "an obstacle");
        Need(any_of(all, IsFood) || Lists(all, "Random") || !FlyingFood(WaveCount()).empty(), "some food");
        Need(m_Level.type == ELevelType::Boss || !(Lists(all, "AddTime") || Lists(Drops(), "AddTime")),
             "to be a boss level for AddTime");
        // OutOfReach has already decided, so the condition is a plain false and each obstacle left
        // over gets its own fault.
        for (const TileObject* obstacle : OutOfReach())
            Need(false, "ground in reach of its " + obstacle->type);
        for (const auto& obstacle : m_Level.obstacles)
            for (const char* key : kReleaseLists) {
                const Names listed = TypesIn(obstacle->properties, key);
                Need(listed.empty() || !RowOf(*obstacle).Has("Fruit"),
                     "a Fruit or a release list, not both, in " + obstacle->type);
                // A list is either all food or has none. An empty list passes.
                Need(all_of(listed, IsFood) || !any_of(listed, IsFood), "only food in a list with food");
                // SplitEntries leaves out entries with fewer than three fields, while TypesIn
                // needs only one. For "Pear" the sizes are 0 and 1, which shows the incomplete
                // entry.
                Need(SplitEntries(obstacle->properties.GetString(key), 3).size() == listed.size(),
                     "name,level,weight in each release");
            }
    }

    // Treats the separators # and , alike and adds a comma at both ends, so that an empty field
    // shows up as two commas wherever it is. "Gift,,1" becomes ",Gift,,1," and "Meat,1#" becomes
    // ",Meat,1,,". A value that is empty as a whole is allowed.
    void CheckFields(const ConfigNode& owner)
    {
        for (const std::string& key : owner.Keys()) {
            std::string list = owner.GetString(key);
            std::ranges::replace(list, '#', ',');
            Need(list.empty() || (',' + list + ',').find(",,") == std::string::npos, "no empty field in " + key);
        }
    }

    void CheckWaves()
    {
        Need(m_Data.GetFloat("WaveGap", 1) >= 1, "waves at least 1 s apart");
        // Starts at 1 to skip the first entry, the only one that FlyingFood reads. The loop ends
        // at the first index without a node.
        for (const ConfigNode& wave : m_Data.GetChildren("Monsters"))
            for (int index = 1; wave.GetChildByIndex(index); ++index)
                Need(!wave.GetChildByIndex(index).Has("FlyFruit"), "FlyFruit on a wave's first entry");
        Need(all_of(FlyingFood(WaveCount()), IsFood), "only food in FlyFruit");
        for (const ConfigNode& entry : m_Entries) {
            CheckFields(entry);
            // The third field must lie strictly between 0 and the map's height. Reading index 2 is
            // valid because SplitEntries was asked for three fields.
            for (const auto& flight : SplitEntries(entry.GetString("FlyFruit"), 3))
                Need(NumberIn(flight[2]) > 0 && NumberIn(flight[2]) < kMapRows * kTileSize, "FlyFruit over the map");
        }
        for (const auto& obstacle : m_Level.obstacles)
            CheckFields(obstacle->properties);
        CheckFields(m_Data.GetChildByName("Honey"));
    }

    void CheckDrops()
    {
        const auto waves = m_Data.GetChildren("Monsters");
        for (int wave = 1; wave <= WaveCount(); ++wave)
            for (const ConfigNode& entry : waves[wave - 1].Elements())
                for (const std::string& type : TypesIn(entry, "Drop"))
                    if (const int end = Tables::Fruits().GetChildByName(type).GetInt("TryOutRound"); end > 0)
                        Need(wave < end && end <= WaveCount(), "its chest before the trial's last wave, and that wave");
    }

    void CheckBoss()
    {
        int bosses = 0;
        // Adds up when the last monster comes in: the first delay, then for each entry its Wait
        // and one Gap fewer than it has monsters. With the defaults, a single entry with Count 3
        // and Gap 2 takes 5 + 1.5 + 2 * 2 = 10.5, so GameTime must be above 10.5.
        double entering = m_Data.GetFloat("FirstWave", 5);
        for (const ConfigNode& entry : m_Entries) {
            const double count = entry.GetFloat("Count", 1);
            const double gap =
                entry.GetFloat("Gap", Tables::Monsters().GetChildByName(entry.GetString("Type")).GetFloat("Gap"));
            bosses += entry.GetString("Type") == kBossType ? static_cast<int>(count) : 0;
            entering += entry.GetFloat("Wait", 1.5) + (count - 1) * gap;
        }
        // The sum above runs over the entries of all waves, so it describes one wave only when
        // this rule holds.
        Need(WaveCount() == 1 && bosses == 1, "one wave with one BossQuillard");
        Need(m_Data.GetFloat("GameTime") > entering, "a GameTime longer than its wave takes to enter");
        Need(m_Data.GetInt("EachSkillTime") >= 5, "an EachSkillTime of 5 or more");
        Need(count_if(FreeGround(), [&](Vec2 point) { return IsNearPath(point, kNetReach); }) >= 4,
             "four free tiles near the ring");
    }

    void CheckFort()
    {
        Need(m_Data.GetInt("HitMe") == 1 && m_Data.GetInt("FortHP") > 0, "HitMe 1 and a FortHP");
        // Also true without spawner points; the loop below demands one as soon as a skill names a
        // MonsterType.
        Need(all_of(m_Level.spawnerPoints, [&](Vec2 point) { return IsNearPath(point, 1); }),
             "spawner points on path 0");
        for (const ConfigNode& entry : m_Entries) {
            Need(entry.GetArrayCount("Skill") == entry.GetInt("MoveCount"), "as many Skill entries as MoveCount");
            // A spawner's monsters do not grow with the level unless the skill gives their life.
            for (const ConfigNode& skill : entry.GetChildren("Skill"))
                if (skill.Has("MonsterType"))
                    Need(!m_Level.spawnerPoints.empty() && skill.Has("HP"),
                         "a spawner point, and an HP for what spawns");
        }
    }

    void CheckMapLessons()
    {
        if (Teaches("Build")) {
            // The lesson uses a fixed spot, so this exact tile centre must be free, not just some
            // tile near the path.
            const Vec2 site{315, 315};
            Need(std::ranges::count(FreeGround(), site) == 1 && IsNearPath(site, 2 * kTileSize),
                 "free ground by the path for Build");
            // Compares the whole list, hidden towers included, so a second tower in the menu
            // fails.
            Need(HasHero() && OfferedTowers(m_Level) == Names{"HuoChai"}, "the hero and only HuoChai for Build");
            Need(m_Data.GetInt("Money") >= Tower_GetMoney("HuoChai", 1), "money for Build");
        }
        if (Teaches("LvUp")) {
            Need(Teaches("Build"), "Build before LvUp");
            // Start money and the bounties of the whole level together must pay for building
            // HuoChai and for its second level.
            Need(m_Data.GetInt("Money") + Bounties() >= Tower_GetMoney("HuoChai", 1) + Tower_GetMoney("HuoChai", 2),
                 "money for LvUp");
        }
        // The lookup may give null, so the pointer is tested before its row is read.
        if (const TileObject* bubble = ObstacleOn({315, 455}); Teaches("AtkObj"))
            Need(bubble && RowOf(*bubble).GetInt("HasBubble") == 1 && WaveCount() >= 3,
                 "its bubble and three waves for AtkObj");
        if (const TileObject* fort = ObstacleOn({245, 245}); Teaches("AtkFort"))
            Need(fort && fort->type == "Fort", "the fort on (245, 245) for AtkFort");
    }

    void CheckWaveLessons()
    {
        // Each of the two must be the last lesson, so a level that teaches both always fails.
        // Reading back() is valid because the lesson was just found in that list.
        for (const char* lesson : {"AnimSkill", "SpeedUp"})
            if (Teaches(lesson))
                Need(WaveCount() >= 4 && m_Data.GetStrings("Tutorial").back() == lesson,
                     std::string("four waves, and last in its list, ") + lesson);
        Need(!Teaches("AnimSkill") || (HasHero() && CrowdOf(4) >= 2), "the hero, and a crowd in wave 4, for AnimSkill");
        Need(!Teaches("PickUpFlyFruit") || !FlyingFood(4).empty(), "a flying fruit by wave 4");
    }

    void CheckDropLessons()
    {
        const ConfigNode honey = m_Data.GetChildByName("Honey");
        Need(!Teaches("PickUpHoney") || honey.Has("OnceKey"), "a certain carrier for PickUpHoney");
        // A OnceKey is what makes the honey certain here; a Honey entry without it does not count.
        Need(!Teaches("AnimSkill") || (honey.Has("OnceKey") && honey.GetInt("Wave") < 4),
             "certain honey by wave 4 for AnimSkill");
        Need(!Teaches("PickUpGift") || WaveThatDrops("Gift").has_value(), "a Gift for PickUpGift");
        const auto chestWave = WaveThatDrops("Bear3TryOut");
        // The chest wave is read only after the test that there is one. A chest in wave 1 needs
        // six monsters in wave 2, so a Count of 5 there is refused.
        Need(!Teaches("TryOutUseSkill") || (HasHero() && chestWave && CrowdOf(*chestWave + 1) >= 6),
             "the hero, a chest, and six monsters in the next wave for TryOutUseSkill");
    }

    // A story is named after its level, or after what that level brings.
    void CheckStory()
    {
        const std::string feature = m_Level.type == ELevelType::Fort ? "Fort" : m_Data.GetString("IntroObj");
        // For level 4 this accepts Lv4X1, Lv4Gb2 or Lv4Hb3. The key must match as a whole, so
        // Lv41X1 is not taken for a story of level 4.
        const std::regex ownKey("(Lv" + std::to_string(m_Id) + "|" + feature + ")(X|Gb|Hb)[1-3]");
        const auto pages = m_Data.GetChildren("Story");
        // Works both ways: levels up to 22 must have a story, and later ones must not.
        Need(pages.empty() == (m_Id > kLastStoryLevel), "a story exactly up to level 22");
        for (const ConfigNode& page : pages) {
            const std::string key = page.GetString("Msg");
            Need(FindStoryMsg(key) && std::regex_match(key, ownKey), "a line of its own story, not " + key);
        }
    }

    int m_Id;
    const Level& m_Level;
    // Refers to the data inside m_Level, not to a copy.
    const ConfigNode& m_Data;
    // The entries of all waves in one list. The borders between waves are lost, so checks that
    // need a wave number use EntriesOf instead.
    std::vector<ConfigNode> m_Entries;
    Faults m_Faults;
};

} // namespace

Faults FaultsOfLevel(int id, const Level& level)
{
    // The Inspector lives only for this call; the faults are returned by value and do not depend
    // on it.
    return Inspector(id, level).Inspect();
}

std::vector<ConfigNode> WaveEntries(const Level& level)
{
    std::vector<ConfigNode> entries;
    for (const ConfigNode& wave : level.data.GetChildren("Monsters"))
        std::ranges::copy(wave.Elements(), std::back_inserter(entries));
    return entries;
}

Names TypesIn(const ConfigNode& owner, std::string_view key)
{
    Names types;
    // Asking for at least one field makes front() valid.
    for (const auto& fields : SplitEntries(owner.GetString(key), 1))
        types.push_back(fields.front());
    return types;
}

// Lists what may come out, certain or not, and keeps repeats.
Names ObstaclesAndContents(const Level& level)
{
    Names types;
    for (const auto& obstacle : level.obstacles)
        std::ranges::copy(ContentsOf(*obstacle), std::back_inserter(types));
    return types;
}

// A tower in both lists appears twice, which lets CheckBuildMenu find the repeat.
Names OfferedTowers(const Level& level)
{
    Names types = level.data.GetStrings("Towers");
    std::ranges::copy(level.data.GetStrings("HideTowers"), std::back_inserter(types));
    return types;
}

} // namespace hg
