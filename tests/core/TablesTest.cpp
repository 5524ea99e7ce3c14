/*
 * Checks the game's real tables from three sides: the files they name exist, a spoilt row is
 * refused with a message that leads to the mistake, and each playable theme can draw a level. The
 * first test walks the tables as trees and turns texts into file names by their key. The others
 * change a sound row or level in memory and pass it to the game's own readers.
 */
#include "Battle.h"

#include "core/Tables.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace hg {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using TableFiles = Battle;

// What a text under that key names, if it names a file.
std::optional<std::string> FileNamedBy(const std::string& key, const std::string& text, bool inFruits)
{
    if (key.ends_with("Effect"))
        return "anim/Effect/" + text + '/' + text + ".anim.json";
    if (key == "TaskIcon")
        return "ui/UiKit/" + text + ".png";
    if (key == "Icon" && text.find('/') == std::string::npos)
        return "ui/Icon/" + text + ".png";
    if (text.ends_with(".png") && (inFruits || key == "HPBar"))
        return "ui/UiKit/" + text;
    if (text.ends_with(".png") || text.ends_with(".json"))
        return text;
    return std::nullopt;
}

// Descends through list elements and keyed children alike, so a name is found at whatever depth a
// row holds it.
void ExpectFilesExist(const ConfigNode& node, bool inFruits)
{
    for (const ConfigNode& element : node.Elements())
        ExpectFilesExist(element, inFruits);
    for (const std::string& key : node.Keys()) {
        ExpectFilesExist(node.GetChildByName(key), inFruits);
        const std::string text = node.GetString(key);
        const auto file = FileNamedBy(key, text, inFruits);
        // A name also passes if Effect knows it, since an effect need not have a file at the path
        // worked out above.
        EXPECT_TRUE(!file || Resources::Exists(*file) || Effect::Exists(text)) << key << ": " << text;
    }
}

TEST_F(TableFiles, EveryPictureSkeletonAndEffectThatTheTablesNameIsBaked)
{
    for (const auto table : {Tables::Towers, Tables::Monsters, Tables::Buildings, Tables::Homes, Tables::Buffs})
        ExpectFilesExist(table(), false);
    // The fruits go separately because their bare .png names are looked up under ui/UiKit whatever
    // the key.
    ExpectFilesExist(Tables::Fruits(), true);
}

TEST_F(TableFiles, ABadRowIsRefusedWithItsFileAndKey)
{
    struct Case {
        const char* table;
        const char* change; // to the table's first row, which is sound
        const char* key;
    };
    const Case cases[] = {
        {"towers", R"({"AttackType": "Laser"})", "AttackType"},
        {"towers", R"({"Levels": []})", "Levels"},
        {"towers", R"({"Range": 9, "AttackCD": 1, "Levels": [{"Power": 1, "Anim": "a"}]})", "Money"},
        {"weapons", R"({"Range": 0})", "Range"},
        {"weapons", R"({"AttackType": "Tornado"})", "AttackType"},
        {"weapons", R"({"AttackType": "Bullet", "Bullet": {}})", "Bullet/Speed"},
        {"weapons", R"({"Buff": {"Name": "Itch"}})", "Buff/Name"},
        {"heroes", R"({"Equip": "Spoon"})", "Equip"},
        {"heroes", R"({"Skill": {"Time": 0}})", "Skill/Time"},
        {"monsters", R"({"Speed": -1})", "Speed"},
        {"monsters", R"({"Heal": {"Name": "Itch"}})", "Heal/Name"},
        {"buildings", R"({"HP": 0})", "HP"},
        {"buildings", R"({"Fruit": "Turnip"})", "Fruit"},
        {"fruits", R"({"Buff_MoneyBox": {"Name": "Itch"}})", "Buff_MoneyBox/Name"},
        {"fruits", R"({"FruitType": 3, "TowerType": "HuoChai"})", "TowerType"},
        {"homes", R"({"Anim": 3})", "Anim"},
    };
    for (const Case& c : cases) {
        const std::string file = "config/" + std::string(c.table) + ".json";
        Json row = Resources::ReadJson(file)->Members().front().second;
        const Json change = Json::Parse(c.change).value();
        // Set replaces a whole top-level value: {"Bullet": {}} drops the bullet's other fields
        // too, which is how Bullet/Speed goes missing.
        for (const auto& [key, value] : change.Members())
            row.Set(key, value);
        const auto rows = ConfigNode::Parse(R"({"Row": )" + row.Dump() + "}", file);
        // The message must hold "config/weapons.json: Row/" and, for instance, "Bullet/Speed:".
        // The two are sought apart, so a key such as "Money" may stand deeper in the path.
        EXPECT_THAT([&] { Tables::CheckRows(c.table, rows); },
                    ThrowsMessage<ConfigError>(AllOf(HasSubstr(file + ": Row/"), HasSubstr(c.key + std::string(":")))))
            << c.change;
    }
}

TEST_F(TableFiles, EveryThemeDrawsEveryKindOfTile)
{
    Json level = *Json::Parse(R"({"Type": 1, "Money": 1, "Monsters": [[{"Type": "Grub"}]],
        "Map": ["########", "########", "S======H", "...=....", "s===.aww", "AA.t....", "AA.t....", "........",
                "~~~~~~~~", "~~~~~~~~", "  ....  "]})");
    // The map stays the same and only the theme changes. Three seeds give whatever depends on
    // chance more than one outcome.
    for (const std::string& theme : Tables::Themes().Keys()) {
        if (theme == "common")
            continue;
        level.Set("Theme", theme);
        for (int seed = 1; seed <= 3; ++seed)
            GsMgr::StartLevel(1, seed, EDupType::Normal, Level::Read(ConfigNode::Parse(level.Dump(), theme)));
        EXPECT_TRUE(Resources::Exists(Scene().GetLevelData().GetString("Bg"))) << theme;
    }
    // A picture that cannot be loaded is logged as an error, so this one count covers the tiles of
    // all the levels started above.
    EXPECT_EQ(Log::ErrorCount(), 0);
}

} // namespace
} // namespace hg
