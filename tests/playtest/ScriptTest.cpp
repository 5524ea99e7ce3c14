/*
 * Drives the game with the text commands of the playtest tool and checks what they reach, what
 * they answer and what they refuse. Inside the process, Do throws a PlaytestError when a command
 * fails, while Execute hands the failure back as a row with an error, so tests choose by what they
 * want to see. The fixture itself is tested too, by expecting it to fail. The last test pipes
 * lines into the built program and reads its answers and exit status.
 */
#include "engine/Engine.h"
#include "playtest/Command.h"
#include "playtest/gallery/Scene.h"
#include "support/GameTest.h"
#include "support/Shell.h"

#include <gtest/gtest-spi.h>

#include <algorithm>

namespace hg {
namespace {

using Playtest = GameTest;

TEST_F(Playtest, PathsPreferShownNodesOnTopAndMixNamesWithTags)
{
    StartBlank();
    // Builds parent, tagged node, plain node, label. The plain node in between has neither name
    // nor tag, so finding "1/Title" shows that a path may skip levels.
    const auto add = [](const NodePtr& parent, int tag) {
        auto label = parent->Add(Node::Create(), 0, tag)->Add(Node::Create())->Add(Label::Create(std::to_string(tag)));
        label->SetName("Title");
        return label;
    };
    add(RunningScene(), 1);
    add(RunningScene(), 2);
    // Hides the plain node above the third label, not the label itself, so being shown must be
    // judged through the parents. Of the two labels left, the one added later wins.
    add(RunningScene(), 3)->Parent()->SetVisible(false);
    EXPECT_EQ(TextOf("Title"), "2");
    EXPECT_EQ(TextOf("1/Title"), "1");
    EXPECT_EQ(Do("texts")["texts"], Json::Array({"1", "2"}));
    EXPECT_TRUE(Execute(*this, "tap 3/Title").Has("error"));
}

TEST_F(Playtest, CommandsReachWidgetsThroughRealInput)
{
    StartBlank();
    Do("show ui/EveryWidget.json");
    int taps = 0;
    OnTap(Find("LastRow"), [&] { ++taps; });
    // The failed tap must not reach the widget either: the count of 1 below covers both taps.
    EXPECT_THROW(Do("tap LastRow"), PlaytestError) << "it is scrolled out of view";
    Do("reveal LastRow");
    Do("tap LastRow");
    EXPECT_EQ(taps, 1);

    // The field's place is read from its tree row and tapped by coordinates, the other form that
    // tap takes.
    const Json field = Do("tree Field");
    Do(fmt::format("tap {} {}", field["x"].AsDouble(), field["y"].AsDouble()));
    // The text runs to the end of the line, space included. Backspace must take off one whole
    // character, though 吗 is three bytes in UTF-8.
    Do("type 你 好吗");
    Do("key backspace");
    EXPECT_EQ(TextOf("Field"), "你 好");

    Do("clock 1000");
    Do("wait 2.5");
    // Both 1000 and 2.5 are exact in binary, so comparing without a tolerance is sound.
    EXPECT_EQ(Clock::Now(), 1002.5);
}

// The README's picture of a boss level shows the coins as a whole number: each digit stands still in its window.
TEST_F(Playtest, TheBossLevelsPictureShowsTheCoinCounterAtRest)
{
    const auto scenes = Gallery::AllScenes();
    const auto scene = std::ranges::find(scenes, "screens/battle-boss", &Gallery::Scene::name);
    ASSERT_NE(scene, scenes.end());
    Gallery::StartAs(*this, scene->player);
    Gallery::TakeSteps(*this, scene->steps);
    const NodePtr money = Find("Money");
    ASSERT_TRUE(money);
    const std::string shown = money->Summary().text;
    // One column for each character is what the loop relies on for its indexes.
    ASSERT_EQ(shown.size(), money->ChildCount());
    for (std::size_t place = 0; place < shown.size(); ++place) {
        // Columns are stored from the last digit backwards, and a column's children are its digits
        // 0 to 9. In "250" the 2 is at place 0 and so in child 2, where it is child 2 of that
        // column.
        const NodePtr column = money->Child(static_cast<int>(shown.size() - 1 - place));
        const NodePtr digit = column->Child(shown[place] - '0');
        // At rest the column is shifted by just the opposite of the digit's height, which puts
        // that digit at zero in the window.
        EXPECT_EQ(column->Position().y, -digit->Position().y) << "the digit " << shown[place] << " of " << shown;
    }
}

TEST_F(Playtest, RefusesWhatCannotBeDone)
{
    StartBlank();
    for (const char* line : {"dance", "wait", "wait soon", "wait nan", "wait 1 2", "tap Nobody", "key F13",
                             "tree Nobody", "shot /nowhere/a.png", "show nothing.json"})
        EXPECT_TRUE(Execute(*this, line).Has("error")) << line;
}

TEST_F(Playtest, TheFixtureFailsOnALoggedErrorAndOnAFailedEarlierRun)
{
    // The macro passes only if its statement causes a failure whose message holds the given text.
    // For the sprite, no check is made by hand: the logged error alone has to fail the test.
    EXPECT_NONFATAL_FAILURE(EarlierRun([] { throw PlaytestError("meant to fail"); }), "earlier run");
    StartBlank();
    EXPECT_NONFATAL_FAILURE(Sprite::Create("absent.png"), "absent.png");
}

TEST(PlaytestTool, AnswersEachLineAndExitsWithOneAfterAnError)
{
    // The status of a pipe is that of its last command, so it is the tool's and not that of
    // printf. Errors on stderr are dropped to compare the answers alone.
    const ShellResult good = Shell("printf 'wait 1\\nwait 0\\n' | ./playtest --seed 3 2>/dev/null");
    EXPECT_EQ(good.output, "{}\n{}\n");
    EXPECT_EQ(good.status, 0);
    const ShellResult bad = Shell("printf 'dance\\nwait 1\\n' | ./playtest 2>/dev/null");
    // The line after the mistake is still answered, yet the status remembers the error.
    EXPECT_EQ(bad.output, "{\"error\":\"unknown command 'dance'\"}\n{}\n");
    EXPECT_EQ(bad.status, 1);
}

} // namespace
} // namespace hg
