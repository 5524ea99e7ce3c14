// The content check, beyond the levels: achievements, layouts and pictures keep what the rules assume of them.
#include "Record.h"
#include "Ui/front/FrontTest.h"
#include "Ui/widgets/MenuStrings.h"
#include "battle/ActorTools.h"
#include "battle/Tower.h"
#include "core/Core.h"
#include "engine/Resources.h"
#include "guidance/AchievementConfig.h"
#include "guidance/TutorialConfig.h"
#include "platform/Bitmap.h"

#include <algorithm>
#include <set>

namespace hg {
namespace {

using testing::MatchesRegex;

using ScreenContent = FrontTest;

Bitmap Baked(const std::string& picture)
{
    // Throws if the picture cannot be loaded, which ends the test as failed.
    return LoadBitmap(ResourceFolder() + "/" + picture).value();
}

// A weighted sum of the colours from 0 for black to 1 for white, since the weights add up to 1.
// Transparency is not looked at.
double Lightness(Pixel pixel)
{
    return (0.3 * pixel.r + 0.59 * pixel.g + 0.11 * pixel.b) / 255;
}

// A title in Latin letters is not for the player's eyes.
void ExpectCaptions(const Json& node, const std::string& file)
{
    const std::string title = node["title"].AsString();
    // Empty titles are ruled out first, since all_of holds for an empty range. A single space,
    // digit or other sign makes a title plain text. The bytes go in as unsigned, because isalpha
    // is undefined for negative values.
    const bool isKey = !title.empty() && std::ranges::all_of(title, [](unsigned char c) { return std::isalpha(c); });
    EXPECT_TRUE(!isKey || g_MenuStrings[title]) << file << ' ' << title;
    if (isKey && node.Has("button")) {
        const Bitmap art = Baked("ui/UiKit/" + node["button"].AsString());
        // One pixel in the middle of the button's picture stands for the whole of it.
        EXPECT_GT(Lightness(art.At(art.width / 2, art.height / 2)), 0.5) << file << ": a brown caption needs light art";
    }
    for (const Json& child : node["children"].Items())
        ExpectCaptions(child, file);
}

TEST_F(ScreenContent, AchievementsSortByTheirKeysAndAreStillToBeEarned)
{
    Start();
    std::set<std::string> keys;
    for (const AchievementRow& row : Achievement::Rows()) {
        SCOPED_TRACE(row.key);
        // The insertion reports false for a key that is already in the set, so two rows cannot
        // share one.
        EXPECT_TRUE(keys.insert(row.key).second);
        // The number has two digits, so that sorting as text is sorting by number: _02 comes
        // before _10, while _2 would come after it. A "_1" or "_2" may stand before it, as in
        // abc_1_05.
        EXPECT_THAT(row.key, MatchesRegex("[a-z]+(_[12])?_[0-9][0-9]"));
        EXPECT_TRUE(Resources::FindPicture(row.icon));
        EXPECT_FALSE(record.GetAchievementComplete(row.key)) << "the first start's gifts complete it";
        // Looks at rows whose second parameter is a text other than kAnyHero. That text has to be
        // a tower with a price at level 1.
        if (const auto* tower = std::get_if<std::string_view>(&row.param2); tower && *tower != kAnyHero) {
            EXPECT_GT(Tower_GetMoney(std::string(*tower), 1), 0);
        }
    }
    EXPECT_LE(kStarsOfAChapter, record.GetTotalStarOfChapter(1));
}

TEST_F(ScreenContent, EveryTitleKeyHasACaption)
{
    StartBlank();
    // Walks the layouts in the source folder and its subfolders, not the baked ones.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(HONEYGUARD_SOURCE_DIR "/res/ui"))
        if (const std::string file = entry.path(); file.ends_with(".json"))
            ExpectCaptions(Json::Parse(DiskFiles().Read(file).bytes).value(), file);
}

TEST_F(ScreenContent, ThePreviewHasWhatItsLessonsPointAt)
{
    StartAsRegular();
    EnterMap();
    EXPECT_TRUE(IsShown("Button_Turntable"));
    TapLevel(1);
    // The lesson holds a fixed position rather than a button's name, so moving the buttons in the
    // layout breaks it. std::get throws if the step points at something else.
    const Vec2 finger = std::get<Vec2>(FindTutorial("UseLevelBuff")->Steps.front().PosUi);
    EXPECT_EQ(finger, (Vec2{120, 730}));
    // The four buttons stand 130 apart from the finger on: at x 120, 250, 380 and 510, all at
    // height 730.
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(Screen::CenterOf(*Screen::Get("useBtn" + std::to_string(slot + 1))), (finger + Vec2{130.f * slot, 0}))
            << slot;
    const NodePtr center = GsMgr_GetTipUI()->Child("Center");
    EXPECT_TRUE(center->Child("Preview")->Child("towerLvlUpTag"));
    EXPECT_TRUE(center->Child("TowerLvUp")->Child("TutorialTag"));
}

TEST_F(ScreenContent, SkiesHaveTheSizesThatAreLaidOut)
{
    Start();
    EXPECT_EQ(Resources::FindPicture("Level/ChooseLevel_map/chooselevel_bg.jpg")->size, (Size{640, 1612}));
    for (int id = 1; id <= kLevelCount; ++id)
        EXPECT_EQ(Resources::FindPicture(Level::Load(id).data.GetString("Bg"))->size, (Size{640, 1136})) << id;
}

TEST_F(ScreenContent, TheMapsSkyRepeatsWithoutASeam)
{
    const Bitmap sky = Baked("Level/ChooseLevel_map/chooselevel_bg.jpg");
    double widestStep = 0;
    // Compares the top row with the bottom row, column by column, because these two meet where the
    // picture repeats. The limit of 0.04 is about 10 of 255 steps of grey.
    for (int x = 0; x < sky.width; ++x)
        widestStep = std::max(widestStep, std::abs(Lightness(sky.At(x, 0)) - Lightness(sky.At(x, sky.height - 1))));
    EXPECT_LT(widestStep, 0.04);
}

// Every level's gate is alike, and stands on a tile of the path.
TEST_F(ScreenContent, TheGateTakesNoTouchBeyondItsTile)
{
    Start();
    Do("level 1 1");
    const GameObject& gate = *Battle().GetBorn();
    const Vec2 centre = kMapGrid.CenterOf(Level::Load(1).entrances.front());
    EXPECT_TRUE(gate.Contains(centre));
    // Tries one unit beyond half a tile to the right, left, top and bottom. The corners are not
    // tried.
    for (const Vec2 side : {Vec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        EXPECT_FALSE(gate.Contains(centre + side * (kTileSize / 2 + 1)));
}

} // namespace
} // namespace hg
