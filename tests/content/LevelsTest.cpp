// The content check: the campaign's levels and the tables keep what the rules assume of them.
#include "content/LevelRules.h"

#include "Campaign.h"
#include "HeroConfig.h"
#include "battle/Tower.h"
#include "core/Core.h"
#include "core/Tables.h"
#include "engine/Resources.h"
#include "support/GameTest.h"
#include "util/Toasts.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

namespace hg {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// One deliberate mistake: the level to start from, the change that spoils it, and a part of the
// fault text that must result.
struct Spoiling {
    int level;
    // Written without the outer braces, which Spoilt adds.
    const char* change; // JSON members that replace the level's own
    const char* fault;
};

class Content : public GameTest {
protected:
    void SetUp() override { Start(); }

    static std::string FileOf(int id) { return fmt::format("Level/Level{}.json", id); }

    // Loads everything afresh on each call, so a test may replace levels in its own map without
    // touching another's.
    static LevelsById Campaign()
    {
        LevelsById levels;
        for (int id = 1; id <= kLevelCount; ++id)
            levels.emplace(id, Level::Load(id));
        return levels;
    }

    // Builds a level from the file of the given id with some top-level members replaced. A member
    // is replaced whole, not merged: a Legend with one key leaves only that key. The change must
    // still give a level that Level::Read accepts, because the rules are judged after reading.
    static Level Spoilt(int id, std::string_view members)
    {
        Json data = Resources::ReadJson(FileOf(id)).value();
        data.Erase("Honey"); // it names a wave that a change may take away
        // The doubled braces are literal ones in a format string, so the member "Money": 50
        // becomes {"Money": 50}.
        const Json changes = Json::Parse(fmt::format("{{{}}}", members)).value();
        // Runs after Honey is erased, so a change that brings its own Honey keeps it.
        for (const auto& [key, value] : changes.Members())
            data.Set(key, value);
        return Level::Read(ConfigNode::Parse(data.Dump(), FileOf(id)));
    }
};

TEST_F(Content, EachLevelKeepsTheRules)
{
    const LevelsById levels = Campaign();
    // EXPECT lets the loop go on after a failure, so one run shows the faults of all levels.
    for (const auto& [id, level] : levels)
        EXPECT_THAT(FaultsOfLevel(id, level), IsEmpty()) << "level " << id;
    EXPECT_THAT(FaultsBetweenLevels(levels), IsEmpty());
}

TEST_F(Content, TheCampaignIsWhole)
{
    // Joins the gaps into one text, so a failure prints them all at once.
    EXPECT_EQ(fmt::to_string(fmt::join(GapsInCampaign(Campaign()), ", ")), "");
}

TEST_F(Content, ASpoiltLevelIsRefused)
{
    // The level of a case matters, since the rest of its file stays in force. Level 12 serves the
    // boss rules and level 11 the fort rules, which are checked only for those types. HuoChai and
    // ZuQiu differ, so their repeat comes from the HideTowers that level 4 keeps. The AnimSkill
    // case lacks certain honey because Spoilt erases Honey. A new rule in LevelRules.cpp should
    // get a case here that breaks it.
    const Spoiling cases[] = {
        // Stars and conditions.
        {4, R"("StarTime": [{"Star3": 90, "Star2": 80}, {"Star3": 1, "Star2": 2}, {"Star3": 1, "Star2": 2}])",
         "StarTime"},
        {4, R"("StarTime": [{"Star3": 1, "Star2": 2}])", "StarTime"},
        {4, R"("Quest1": [{"Type": 501}])", "empty Quest1"},
        {4, R"("Quest2": [{"Type": 501}, {"Type": 502}])", "one condition"},
        {4, R"("Quest2": [{"Type": 402, "Args": "x"}])", "can fail"},
        {4, R"("Quest2": [{"Type": 201, "Args": "Igloo,1"}])", "for certain"},
        {4, R"("Legend": {"k": "LengDong"}, "Quest2": [{"Type": 4, "Args": "LengDong"}])", "own towers"},
        // The build menu.
        {4, R"("Towers": ["HuoChai", "ZuQiu"])", "without repeats"},
        {4, R"("Towers": ["Bear1"])", "no hero"},
        {4, R"("HideTowers": ["YuSan"])", "Cage that frees YuSan"},
        {4, R"("Towers": ["Random"])", "RandomTowers exactly"},
        {3, R"("Towers": ["Random"], "RandomTowers": {"HuoChai": 1})", "no Random before"},
        {4, R"("Legend": {"k": {"Type": "Stone", "RandomTower": "YuSan,1,1"}})", "YuSan in RandomTowers"},
        {4, R"("IntroObj": "YuSan")", "IntroObj"},
        // Obstacles and food.
        {4, R"("Map": ["m#######", "########", "########", "########", "########", "########", "########", "########",
                       "########", "##S===H#", "######.#"])",
         "in reach"},
        {1, R"("Legend": {"m": "Stone", "o": "Stone"})", "some food"},
        {1, R"("Legend": {"m": "Hero", "o": "Hero", "a": "Hero", "A": "Hero", "w": "Hero"})", "an obstacle"},
        {4, R"("Legend": {"k": {"Type": "Stone", "Tower": "Meat,1,1#YuSan,1,1"}})", "only food"},
        {4, R"("Legend": {"k": {"Type": "Bubble_Meat", "Tower": "Pear,1,1"}})", "not both"},
        {4, R"("Legend": {"k": {"Type": "Stone", "Tower": "Pear"}})", "name,level,weight"},
        // Waves.
        {4, R"("WaveGap": 0.5)", "1 s apart"},
        {4, R"("Monsters": [[{"Type": "Ant"}, {"Type": "Ant", "FlyFruit": "Pear,0,500"}]])", "first entry"},
        {4, R"("Monsters": [[{"Type": "Ant", "FlyFruit": "Honey,0,500"}]])", "food in FlyFruit"},
        {4, R"("Monsters": [[{"Type": "Ant", "FlyFruit": "Pear,0,900"}]])", "over the map"},
        {4, R"("Monsters": [[{"Type": "Ant", "Drop": "Gift,,1"}]])", "empty field"},
        {4, R"("Monsters": [[{"Type": "Ant", "Drop": "AddTime,1"}]])", "AddTime"},
        {4, R"("Monsters": [[{"Type": "Ant", "Drop": "Bear2TryOut,1"}]])", "trial's last wave"},
        // Bosses and forts.
        {12, R"("Monsters": [[{"Type": "BossQuillard", "Count": 2}]])", "one BossQuillard"},
        {12, R"("GameTime": 3)", "GameTime"},
        {12, R"("EachSkillTime": 4)", "EachSkillTime"},
        {12, R"("Map": ["S==#####", "=#=.####", "===#####", "########", "########", "########", "########", "########",
                        "########", "#.....H#", "########"], "Monsters": [[{"Type": "BossQuillard"}]])",
         "four free tiles"},
        {11, R"("Map": ["S====H##", "=###=###", "==*==###", "FF.#####", "FF######", "########", "########", "########",
                        "########", "########", "########"], "Monsters": [[{"Type": "Ant"}]])",
         "on path 0"},
        {11, R"("HitMe": 0)", "HitMe"},
        {11, R"("Monsters": [[{"Type": "FlyQuillard", "MoveCount": 2, "Skill": [{"SkillType": 1}]}]])", "MoveCount"},
        // Lessons and stories.
        {2, R"("Tutorial": ["Build"])", "only HuoChai"},
        {4, R"("Tutorial": ["Build"], "Map": ["S==H####", "########", "########", "########", "########", "########",
            "####.###", "########", "########", "########", "########"])",
         "free ground by the path"},
        {1, R"("Money": 50)", "money for Build"},
        {1, R"("Money": 100, "Monsters": [[{"Type": "Ant"}]])", "money for LvUp"},
        {1, R"("Tutorial": ["LvUp"])", "Build before LvUp"},
        {1, R"("Tutorial": ["AtkObj"])", "bubble"},
        {1, R"("Tutorial": ["AtkFort"])", "the fort on"},
        {1, R"("Tutorial": ["SpeedUp", "AnimSkill"])", "last in its list"},
        {2, R"("Monsters": [[{"Type": "Ant"}], [{"Type": "Ant"}], [{"Type": "Ant"}], [{"Type": "Ant"}]])", "crowd"},
        {1, R"("Tutorial": ["AnimSkill"])", "certain honey"},
        {1, R"("Tutorial": ["PickUpHoney"])", "certain carrier"},
        {1, R"("Tutorial": ["PickUpFlyFruit"])", "flying fruit"},
        {1, R"("Tutorial": ["PickUpGift"])", "a Gift"},
        {5, R"("Monsters": [[{"Type": "Ant", "Drop": "Bear3TryOut,1"}], [{"Type": "Ant", "Count": 5}]])", "six"},
        {4, R"("Story": [{"Msg": "Lv5X1"}])", "its own story"},
        {4, R"("Story": [])", "a story"},
    };
    // Asks only that the expected fault is among those found, because one change often breaks
    // several rules. The change is printed to show which case failed.
    for (const auto& [level, change, fault] : cases)
        EXPECT_THAT(FaultsOfLevel(level, Spoilt(level, change)), Contains(HasSubstr(fault))) << change;
}

TEST_F(Content, ALevelThatClashesWithOthersIsRefused)
{
    // These changes clash only with other levels, so they are judged within the whole campaign.
    // The YuSan cases, for instance, depend on what earlier levels offer.
    const Spoiling cases[] = {
        {5, R"("Honey": {"Wave": 1, "Carriers": "S_Honey,1", "OnceKey": "Level2Honey"})", "repeats the once-only key"},
        {4, R"("Towers": ["YuSan"])", "no earlier tower"},
        {5, R"("RandomTowers": {"YuSan": 1})", "before it is met"},
        {12, R"("ShowTouch": 0)", "first boss"},
    };
    for (const auto& [level, change, fault] : cases) {
        // Reloaded for every case, so that the spoilt level of one case does not remain in the
        // next.
        LevelsById levels = Campaign();
        // The id is already in the map, and a plain insert would keep the sound level.
        levels.insert_or_assign(level, Spoilt(level, change));
        EXPECT_THAT(FaultsBetweenLevels(levels), Contains(HasSubstr(fault))) << change;
    }
}

// Flips the map of level 6 from left to right and enters it as level 7. The paths must be
// recognised as the same although no row needs to be equal.
TEST_F(Content, AMirroredMapIsRefused)
{
    auto rows = Level::Load(6).data.GetStrings("Map");
    // Reverses the characters in each row but keeps the order of the rows, which gives a
    // left-to-right mirror image.
    for (std::string& row : rows)
        std::ranges::reverse(row);
    // The separator closes one JSON string and opens the next, so the rows ab and cd give "Map":
    // ["ab", "cd"]. The second level is read from the file of level 6 as well, so its map is the
    // only member changed on purpose.
    const LevelsById twins{{6, Level::Load(6)},
                           {7, Spoilt(6, fmt::format(R"("Map": ["{}"])", fmt::join(rows, R"(", ")")))}};
    // Matches this one text in full, but other faults between the two levels are allowed.
    EXPECT_THAT(FaultsBetweenLevels(twins), Contains("level 7 has the paths of level 6"));
}

TEST_F(Content, TheTablesKeepTheRules)
{
    for (const std::string& type : Tables::Towers().Keys()) {
        const ConfigNode row = Tables::Towers().GetChildByName(type);
        EXPECT_GE(row.GetInt("StrengthLvlUPCost"), row.GetInt("LvlUPCostAdd")) << type;
        EXPECT_EQ(row.GetArrayCount("MoneyRound"), 0) << type;
        // The rating is tested through its colour: a Descp2 that GetDesColor1 paints in
        // kStrokeBrown is refused.
        EXPECT_TRUE(!row.Has("Descp2") || GetDesColor1(row.GetString("Descp2")) != kStrokeBrown)
            << type << ": its card rates it 极低 to 极高";
        // A set drops repeats, so its size is the number of different looks. Two levels that share
        // an Anim make it smaller than kTowerTopLevel and fail a tower that has a StrengthValue.
        std::set<std::string> looks;
        for (const ConfigNode& level : row.GetChildren("Levels"))
            looks.insert(level.GetString("Anim"));
        EXPECT_TRUE(!row.Has("StrengthValue") || std::ssize(looks) == kTowerTopLevel) << type;
        // All three parts are needed. The comparison below works both ways: a hero without one of
        // them fails, and so does another tower that has them all.
        const bool isWholeHero =
            row.Has("SkillIcon") && row.Has("AnimalBuffRange") && row.GetChildByName("Skill").GetFloat("Time") > 0;
        EXPECT_EQ(Tower_IsAnimal(type), isWholeHero) << type;
    }
    for (const HeroRow& hero : HeroConfig) {
        // The levels belong to the weapon named by Equip, not to the hero's own row. It must have
        // as many as the hero has skill values.
        const std::string weapon = Tables::Towers().GetChildByName(hero.towerType).GetString("Equip");
        EXPECT_EQ(Tables::Towers().GetChildByName(weapon).GetArrayCount("Levels"), std::ssize(hero.skillValue));
    }
    for (const std::string& type : Tables::Fruits().Keys()) {
        const ConfigNode row = Tables::Fruits().GetChildByName(type);
        // Holds in both directions, and IsFood in LevelRules.cpp depends on it, since it tells
        // food by type 0 alone among the fruits.
        EXPECT_EQ(row.GetInt("FruitType") == 0, row.Has("Buff")) << type << ": food, and only food, has type 0";
    }
    for (const std::string& type : Tables::Buildings().Keys()) {
        const ConfigNode row = Tables::Buildings().GetChildByName(type);
        // The larger side decides: 2 by 1 and 2 by 2 pass, while 1 by 3 fails.
        EXPECT_LE(std::max(row.GetInt("Width"), row.GetInt("Height")), 2) << type;
        // ContentsOf counts a row's Fruit among what an obstacle holds, so this keeps the pick-ups
        // of other types out of that field.
        EXPECT_EQ(Tables::Fruits().GetChildByName(row.GetString("Fruit")).GetInt("FruitType"), 0) << type;
    }
}

} // namespace
} // namespace hg
