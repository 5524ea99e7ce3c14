/*
 * Checks how a level's JSON becomes a battle: where the things on the map end up, which paths its
 * drawing yields and how errors are reported. Most cases take one sound level, replace a few of
 * its keys and read the result, so whatever fails comes from the changed key.
 */
#include "Battle.h"

#include "engine/Resources.h"

namespace hg {
namespace {

using Levels = Battle;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The normal fixture level with some keys replaced.
Level ReadChanged(std::string_view changes)
{
    Json level = *Resources::ReadJson("Level/Level901.json");
    const Json changed = Json::Parse(changes).value();
    // A key is replaced as a whole and not merged, so a case that gives "Legend" loses all the
    // entries of the original.
    for (const auto& [key, value] : changed.Members())
        level.Set(key, value);
    // Goes through text once more, so that the level is read under the name my.json, which the
    // error messages must repeat.
    return Level::Read(ConfigNode::Parse(level.Dump(), "my.json"));
}

// A "Map" key that begins with these rows.
std::string MapOf(std::vector<std::string> rows)
{
    // Fills up with empty rows, so a case draws only the rows it is about.
    rows.resize(kMapRows, "........");
    return Json::Object({{"Map", Json::Array({rows.begin(), rows.end()})}}).Dump();
}

TEST_F(Levels, TheMapPlacesItsThingsAndKeepsItsAuthoredTiles)
{
    Start();
    const Building& haystack = *Scene().GetBuildings().front();
    // The haystack is placed by its centre, while its x and y name a corner, 70 less on both axes.
    EXPECT_EQ(haystack.GetPosition(), Vec2(490, 700));
    EXPECT_EQ(Vec2(haystack.GetExtraProperty("x"), haystack.GetExtraProperty("y")), Vec2(420, 630));
    EXPECT_EQ(Scene().GetBuildings().back()->GetExtraPropertyString("Tower"), "YuSan,1,1");
    EXPECT_EQ(Scene().GetHome()->GetPosition(), Vec2(525, kLane));
    EXPECT_EQ(Scene().GetLevelData().GetString("Bg"), "Level/Theme/meadow/sky.jpg");

    const Vec2 hero = Scene().GetTowers().front()->GetPosition();
    // A tower changes what stands on the tile now but not what the map drew there, so the two
    // lookups must differ.
    EXPECT_EQ(Scene().GetPhyProp(Scene().GetTilePosByPoint(hero)), EPhy::Tower);
    EXPECT_EQ(Scene().GetLevelGid(hero), EPhy::Empty);
    for (const auto& [point, kind] : {std::pair{Vec2{35, 735}, EPhy::Block},
                                      {{105, kLane}, EPhy::Way},
                                      {{525, kLane}, EPhy::Block},
                                      {{525, 245}, EPhy::Star},
                                      {{-5, 245}, EPhy::Star}})
        EXPECT_EQ(Scene().GetLevelGid(point), kind);
}

TEST_F(Levels, PathsAreFoundFromTheDrawing)
{
    // In the first drawing the straight way has 7 tiles, and the detour through the third row 2 +
    // 1 + 4 + 1 + 3 = 11. In the last one the path crosses itself at the plus, which counts twice
    // and makes 13.
    const std::pair<std::vector<std::string>, std::vector<int>> cases[] = {
        {{"S=====H.", ".=..=...", ".====..."}, {7, 11}},
        {{"S=====H.", "...=....", "s===...."}, {7, 9}},
        {{"..===...", "..=.=...", "S=+==...", "..=.....", "..H....."}, {13}},
    };
    for (const auto& [rows, lengths] : cases) {
        std::vector<int> found;
        for (const WayPath& path : ReadChanged(MapOf(rows)).paths)
            found.push_back(path.GetTileCount());
        EXPECT_EQ(found, lengths) << rows.front();
    }
}

TEST_F(Levels, ABadValueIsRefusedWithItsFileAndKey)
{
    // Places in a list count from 0, so Monsters/0/1 is the second monster of the first wave,
    // while rows and columns of the map count from 1.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"Type": 4})", "my.json: Type:"},
        {R"({"Theme": "moon"})", "my.json: Theme:"},
        {R"({"Money": "much"})", "my.json: Money:"},
        {R"({"Towers": ["Equip1"]})", "my.json: Towers: \"Equip1\""},
        {R"({"Monsters": [[]]})", "my.json: Monsters:"},
        {R"({"Monsters": [[{"Type": "Grub"}, {"Type": "Dragon"}]]})", "my.json: Monsters/0/1/Type: \"Dragon\""},
        {R"({"Monsters": [[{"Type": "Grub", "Drop": "Meat,0.5#Soup,0.5"}]]})", "Monsters/0/0/Drop: \"Soup\""},
        {R"({"Monsters": [[{"Type": "Grub", "Path": 1}]]})", "Monsters/0/0/Path:"},
        {R"({"Legend": {"k": {"Type": "Cage", "Tower": "Cannon,1,1"}}})", "my.json: Legend/k/Tower:"},
        {R"({"Legend": {}})", "'k' in row 8, column 3"},
        {R"({"Type": 3})", "exactly one fort"},
        {R"({"Type": 2})", "round a ring"},
        {R"({"Map": ["S=H"]})", "my.json: Map: 11 rows of 8"},
        {MapOf({"S==.==H."}), "no path leads from row 1, column 1"},
        {MapOf({"S=====H.", "..=....."}), "no path passes row 2, column 3"},
        {MapOf({"S======H", "=======."}), "too many paths"},
        {MapOf({"S=====HA"}), "needs 2 x 2"},
    };
    for (const auto& [changes, message] : cases) {
        // The matcher makes the call itself to catch what it throws, so the reading is wrapped up
        // and not done here.
        const auto read = [text = changes] { ReadChanged(text); };
        EXPECT_THAT(read, ThrowsMessage<ConfigError>(HasSubstr(message))) << changes;
    }
}

TEST_F(Levels, ARefusedLevelLeavesTheScreenAsItWas)
{
    const auto menu = Node::Create();
    Director::Get().RunScene(menu);
    // The level must be refused before the scene is changed, or the player would be left without
    // the menu.
    EXPECT_FALSE(GsMgr::CreateLevel(1, 999, EDupType::Normal));
    EXPECT_EQ(RunningScene(), menu);
}

} // namespace
} // namespace hg
