// The content check: the campaign's levels and the tables keep what the rules assume of them.
#include "content/LevelRules.h"

#include "Campaign.h"
#include "battle/Tower.h"
#include "core/Core.h"
#include "core/Tables.h"
#include "engine/Resources.h"
#include "support/GameTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace hg {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class Content : public GameTest {
protected:
    void SetUp() override { Start(); }

    static std::string FileOf(int id) { return fmt::format("Level/Level{}.json", id); }

    static LevelsById Campaign()
    {
        LevelsById levels;
        for (int id = 1; id <= kLevelCount; ++id)
            if (Resources::Exists(FileOf(id)))
                levels.emplace(id, Level::Load(id));
        return levels;
    }

    static Level Spoilt(int id, std::string_view members)
    {
        Json data = Resources::ReadJson(FileOf(id)).value();
        data.Erase("Honey"); // it names a wave that a change may take away
        const Json changes = Json::Parse(fmt::format("{{{}}}", members)).value();
        for (const auto& [key, value] : changes.Members())
            data.Set(key, value);
        return Level::Read(ConfigNode::Parse(data.Dump(), FileOf(id)));
    }
};

TEST_F(Content, EachLevelKeepsTheRules)
{
    const LevelsById levels = Campaign();
    for (const auto& [id, level] : levels)
        EXPECT_THAT(FaultsOfLevel(id, level), IsEmpty()) << "level " << id;
    EXPECT_THAT(FaultsBetweenLevels(levels), IsEmpty());
}

TEST_F(Content, TheCampaignIsWhole)
{
    EXPECT_EQ(fmt::to_string(fmt::join(GapsInCampaign(Campaign()), ", ")), "");
}

TEST_F(Content, ASpoiltLevelIsRefused)
{
    const struct {
        int level;
        const char* change;
        const char* fault;
    } cases[] = {
        {6, R"("StarTime": [{"Star3": 90, "Star2": 80}, {"Star3": 1, "Star2": 2}, {"Star3": 1, "Star2": 2}])",
         "StarTime"},
        {6, R"("Quest2": [{"Type": 402, "Args": "x"}])", "can fail"},
        {6, R"("Quest2": [{"Type": 201, "Args": "Igloo,1"}])", "for certain"},
        {6, R"("HideTowers": ["YuSan"])", "Cage that frees YuSan"},
        {6, R"("Legend": {"c": {"Type": "Stone", "Tower": "Meat,1,1#YuSan,1,1"}})", "only food"},
        {6, R"("Monsters": [[{"Type": "Ant"}, {"Type": "Ant", "FlyFruit": "Pear,0,500"}]])", "first entry"},
        {6, R"("Monsters": [[{"Type": "Ant", "Drop": "Gift,,1"}]])", "empty field"},
        {6, R"("Monsters": [[{"Type": "Ant", "Drop": "Bear2TryOut,1"}]])", "trial's last wave"},
        {6, R"("Tutorial": ["SpeedUp", "AtkFort"])", "last in its list"},
        {6, R"("Map": ["m#######", "########", "########", "########", "########", "########", "########", "########",
                       "########", "##S===H#", "######.#"])",
         "in reach"},
        {2, R"("Monsters": [[{"Type": "Ant"}], [{"Type": "Ant"}], [{"Type": "Ant"}], [{"Type": "Ant"}]])", "crowd"},
        {6, R"("Tutorial": ["PickUpHoney"])", "certain carrier"},
        {6, R"("Tutorial": ["PickUpGift"])", "a Gift"},
        {5, R"("Monsters": [[{"Type": "Ant", "Drop": "Bear3TryOut,1"}], [{"Type": "Ant", "Count": 5}]])", "six"},
        {11, R"("Monsters": [[{"Type": "FlyQuillard", "MoveCount": 2, "Skill": [{"SkillType": 1}]}]])", "MoveCount"},
        {12, R"("GameTime": 10)", "GameTime"},
    };
    for (const auto& [level, change, fault] : cases)
        EXPECT_THAT(FaultsOfLevel(level, Spoilt(level, change)), Contains(HasSubstr(fault))) << change;
}

TEST_F(Content, AMirroredMapIsRefused)
{
    auto rows = Level::Load(6).data.GetStrings("Map");
    for (std::string& row : rows)
        std::ranges::reverse(row);
    const LevelsById twins{{6, Level::Load(6)},
                           {7, Spoilt(6, fmt::format(R"("Map": ["{}"])", fmt::join(rows, R"(", ")")))}};
    EXPECT_THAT(FaultsBetweenLevels(twins), Contains("level 7 has the paths of level 6"));
}

TEST_F(Content, TheTablesKeepTheRules)
{
    for (const std::string& type : Tables::Towers().Keys()) {
        const ConfigNode row = Tables::Towers().GetChildByName(type);
        EXPECT_GE(row.GetInt("StrengthLvlUPCost"), row.GetInt("LvlUPCostAdd")) << type;
        EXPECT_EQ(row.GetArrayCount("MoneyRound"), 0) << type;
        for (int level = 1; row.Has("StrengthValue") && level <= kTowerTopLevel; ++level)
            EXPECT_TRUE(Tower_GetMoney(type, level) > 0 && LevelProperty(row, level, "Anim")) << type;
        const bool isWholeHero =
            row.Has("SkillIcon") && row.Has("AnimalBuffRange") && row.GetChildByName("Skill").GetFloat("Time") > 0;
        EXPECT_EQ(Tower_IsAnimal(type), isWholeHero) << type;
    }
    for (const std::string& type : Tables::Buildings().Keys()) {
        const ConfigNode row = Tables::Buildings().GetChildByName(type);
        EXPECT_LE(std::max(row.GetInt("Width"), row.GetInt("Height")), 2) << type;
        EXPECT_EQ(Tables::Fruits().GetChildByName(row.GetString("Fruit")).GetInt("FruitType"), 0) << type;
    }
}

} // namespace
} // namespace hg
