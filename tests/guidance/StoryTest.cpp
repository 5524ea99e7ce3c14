/*
 * Checks that marked text splits into the right runs, and that the lessons and story lines named
 * by the level files can be found and shown.
 */
#include "Campaign.h"
#include "engine/Resources.h"
#include "guidance/MarkedText.h"
#include "guidance/StoryMsg.h"
#include "guidance/TutorialConfig.h"
#include "support/GameTest.h"

namespace hg {
namespace {

TEST(MarkedText, ColoursBracketsAndBreaksRows)
{
    std::string seen;
    // A run with Cl set prints as a slash, a gold one in angle brackets and another with a full
    // stop, so "|" must give "/".
    for (const CompLabelRun& run : MarkedText("[点击]堡垒，|快[开火]", 20))
        seen += run.Cl ? "/" : run.fontColor == kKeyWordGold ? "<" + run.Txt + ">" : run.Txt + ".";
    EXPECT_EQ(seen, "<点击>堡垒，./快.<开火>");
}

using Guidance = GameTest;

TEST_F(Guidance, LevelsNameOnlyLessonsThatExistAndLinesThatFitInTwoRows)
{
    StartBlank();
    for (int id = 1; id <= kLevelCount; ++id) {
        const auto file = "Level/Level" + std::to_string(id) + ".json";
        const Json level = Resources::ReadJson(file).value();
        for (const Json& lesson : level["Tutorial"].Items())
            EXPECT_TRUE(FindTutorial(lesson.AsString()) || lesson.AsString() == "TapShield") << file;
        for (const Json& page : level["Story"].Items()) {
            const auto line = FindStoryMsg(page["Msg"].AsString());
            ASSERT_TRUE(line) << file;
            // The height must stay under 3 * 28 = 84.
            EXPECT_LT(CompLabel::CreateWithTable({.Context = *line, .Wrap = 400})->GetSize().height, 3 * 28) << file;
        }
    }
}

} // namespace
} // namespace hg
