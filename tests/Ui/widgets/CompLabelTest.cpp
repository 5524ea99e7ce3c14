/*
 * Lays out runs of text, pictures and line breaks as labels and checks where the pieces land. Most
 * tests put a label on the blank scene through Show, find its children by tag, which tells line
 * and place, and compare their boxes or text. LinesOf turns the same tags back into lines. The
 * last two tests call other factories, off the scene.
 */
#include "Ui/widgets/CompLabel.h"

#include "engine/Director.h"
#include "support/GameTest.h"
#include "util/Widgets.h"

#include <algorithm>

namespace hg {
namespace {

constexpr int kSecondLine = 1024;

class RichText : public GameTest {
    void SetUp() override { StartBlank(); }

protected:
    static Ptr<CompLabel> Show(CompLabelDesc desc)
    {
        return RunningScene()->AddAt(CompLabel::CreateWithTable(std::move(desc)), {320, 480});
    }
};

TEST_F(RichText, TheCharacterThatCrossesTheWrapStaysAndTheBlockIsCentred)
{
    // The stray byte \x80 makes no child and takes no tag, so 三 keeps tag 2. At about 28 a glyph
    // the third one ends near 84, past the 70, yet stays on its line.
    const auto label = Show({.Context = {{.Txt = "一二\x80三四五"}}, .Wrap = 70, .fontSize = 28});
    ASSERT_EQ(label->ChildCount(), 5u);
    EXPECT_EQ(label->Child<Label>(2)->Text(), "三");
    EXPECT_EQ(label->Child<Label>(kSecondLine)->Text(), "四");

    const double left = label->Child(0)->ScreenBox().x;
    const Rect topRight = label->Child(2)->ScreenBox();
    // Since y grows upwards, a box's y is its bottom edge.
    const double bottom = label->Child(kSecondLine)->ScreenBox().y;
    EXPECT_NEAR((left + topRight.Right()) / 2, 320, 1e-6);
    EXPECT_NEAR((bottom + topRight.Top()) / 2, 480, 1e-6);
}

// The label's lines, in order, each as its text.
std::vector<std::string> LinesOf(const CompLabel& label)
{
    std::vector<std::string> lines;
    for (const NodePtr& item : label.Children()) {
        const auto line = static_cast<std::size_t>(item->Tag() / kSecondLine);
        // A line without a Label still counts, as an empty string.
        lines.resize(std::max(lines.size(), line + 1));
        if (const auto character = As<Label>(item))
            lines[line] += character->Text();
    }
    return lines;
}

// Whatever the width, a line never parts a folder's name from its slash or a number from its sign and unit.
TEST_F(RichText, BreaksAFolderAfterItsSlashesAndKeepsANumberWhole)
{
    const std::string folder = "/home/shared-by-the-whole-family/games-that-keep-progress/honeyguard/d5391d6c7207";
    const std::string number = "敌人的移动速度下降-25%，持续五秒";
    for (double wrap = 240; wrap <= 480; wrap += 3) {
        const auto path = Show({.Context = {{.Txt = folder}}, .Wrap = wrap, .fontSize = 16});
        const std::vector<std::string> lines = LinesOf(*path);
        ASSERT_GE(lines.size(), 2u);
        // The last line is left out, as the path itself ends without a slash.
        for (std::size_t line = 0; line + 1 < lines.size(); ++line)
            EXPECT_TRUE(lines[line].ends_with('/')) << wrap << ": " << lines[line];
        EXPECT_TRUE(std::ranges::any_of(LinesOf(*Show({.Context = {{.Txt = number}}, .Wrap = wrap / 2})),
                                        [](const std::string& line) { return line.find("-25%") != std::string::npos; }))
            << wrap / 2;
        RunningScene()->RemoveChildren();
    }
}

TEST_F(RichText, RunsShareABottomEdgeAndBreaksLeaveNoBlankLine)
{
    const auto label =
        Show({.Context = {{.Txt = "小", .fontSize = 20}, {.Txt = "大", .Cl = true}, {.Cl = true}, {.Txt = "甲\n乙"}},
              .fontSize = 30});
    const Rect small = label->Child(0)->Box();
    const Rect big = label->Child(1)->Box();
    EXPECT_LT(small.height, big.height);
    EXPECT_NEAR(small.y, big.y, 1e-6);
    // Only 小大 and 甲乙 make lines: neither the run with .Cl alone nor the \n in the last run adds
    // height.
    EXPECT_NEAR(label->GetSize().height, 2 * big.height, 1e-6);
}

TEST_F(RichText, AReducedPictureTakesLessRoomThanItCovers)
{
    const auto label = Show({.Context = {{.Spr = KitPath("icon_food.png"), .Scale = 0.5, .OffY = 25}}});
    EXPECT_EQ(label->GetSize(), Size(16, 16));
    // The run takes half of 32 each way, but the picture in it keeps its 32 and hangs over evenly:
    // x starts at (16 - 32) / 2 = -8.
    EXPECT_EQ(label->Child(0)->Children().at(0)->Box(), Rect(-8, -7, 32, 32));
}

TEST_F(RichText, RevealsItsCharactersOneByOne)
{
    const auto label = Show({.Context = {{.Txt = "0123456789"}}, .ShowOneByOne = 50});
    // At 50 ms a character, index 5 is due by 0.3 s and index 9 not before 0.45 s, so 0.4 s falls
    // between them and 0.6 s past the end.
    Wait(0.4);
    EXPECT_EQ(label->Child(5)->Opacity(), 255);
    EXPECT_EQ(label->Child(9)->Opacity(), 0);
    Wait(0.2);
    EXPECT_EQ(label->Child(9)->Opacity(), 255);
}

TEST_F(RichText, AOneLineLabelTakesTheFirstTextRunAlone)
{
    const CompLabelRun picture{.Spr = KitPath("icon_food.png")};
    const auto label = CompLabel::CreateStrokeFontByTable(
        {.Context = {picture, {.Txt = "甲", .fontSize = 20}, {.Txt = "乙"}}, .fontColor = kWhite});
    EXPECT_EQ(label->Text(), "甲");
    EXPECT_EQ(label->Style().color, kTextBrown);
    EXPECT_FALSE(CompLabel::CreateStrokeFontByTable({.Context = {picture}}));
}

TEST_F(RichText, RowsAreCentredWithTheirGaps)
{
    const auto first = Node::Create({40, 10});
    const auto second = Node::Create({120, 10});
    const auto below = Node::Create({30, 10});
    const auto rows = CompLabel::CreateComplexLabel(
        {{.Txt = first, .Dist = 10}, {.Txt = second, .Scale = 0.5, .Dist = 10}, {.Cl = 60}, {.Txt = below}});
    // The row is 40 + 10 + 120 * 0.5 + 10 = 120 wide, the gap after its last node included, so it
    // starts at -60 and the second node at -60 + 40 + 10 = -10.
    EXPECT_EQ(first->ScreenBox(), Rect(-60, -5, 40, 10));
    EXPECT_EQ(second->ScreenBox().x, -10);
    EXPECT_EQ(below->ScreenBox().Center(), Vec2(0, -60));
}

} // namespace
} // namespace hg
