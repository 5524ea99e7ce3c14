// What the player is told when the save was damaged or cannot be written.
#include "startup/SaveNotices.h"

#include "Record.h"
#include "guidance/Tutorial.h"
#include "platform/DiskFiles.h"
#include "support/GameTest.h"
#include "support/Shell.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace hg {
namespace {

TEST(SaveNotices, ShowAFolderUnderTheHomeFromTilde)
{
    constexpr struct {
        const char* path;
        const char* home;
        const char* shown;
    } kRows[]{
        {"/home/mei/.local/share/honeyguard/ab/record.dat.damaged-1", "/home/mei", "~/.local/share/honeyguard/ab"},
        {"/home/mei/saves/record.dat", "/home/mei/", "~/saves"},
        {"/home/mei/record.dat", "/home/mei", "~"},
        {"/home/meili/saves/record.dat", "/home/mei", "/home/meili/saves"},
        {"/srv/saves/record.dat", "/home/mei", "/srv/saves"},
        {"/srv/saves/record.dat", "/", "/srv/saves"},
        {"/srv/saves/record.dat", "", "/srv/saves"},
    };
    for (const auto& row : kRows)
        EXPECT_EQ(FolderForShow(row.path, row.home), row.shown) << row.path << " in " << row.home;
}

struct SaveNoticesGame : GameTest {
    std::string SaveFolder() { return Shell(fmt::format("printf %s '{}'/*", DataDir())).output; }
};

// Once tapped away, it is not shown again: the file is no longer there to find.
TEST_F(SaveNoticesGame, ADamagedSaveIsToldOfOnceAndThePreviousOneStandsIn)
{
    EarlierRun([&] { // leaves 2200 cakes, and 2100 in the backup
        Start();
        for (int gift = 0; gift < 2; ++gift) {
            Record::GetInstance().AddData(ESaveNumType::Food, 100, EDataGetType::Free);
            Wait(0.1);
        }
        Quit();
    });
    Shell(fmt::format("printf '{{torn' > '{}'/record.dat", SaveFolder()));
    EarlierRun([&] {
        Start();
        CloseDialog("已为你读取了上一次的存档");
        EXPECT_FALSE(IsShown("DialogBox"));
        Quit();
    });
    Start();
    Wait(2);
    EXPECT_FALSE(IsShown("DialogBox"));
    EXPECT_EQ(Do("record")["counts"]["Food"], 2100);
    EXPECT_EQ(DiskFiles().Read(SaveFolder() + "/record.dat.damaged-1").bytes, "{torn");
}

TEST_F(SaveNoticesGame, TheDamagedFileIsNamedWithItsFolder)
{
    StartWithSave("{torn");
    Wait(1);
    const std::string text = TextOf("DialogBox");
    EXPECT_THAT(text, testing::HasSubstr("record.dat.damaged-1"));
    EXPECT_THAT(text, testing::HasSubstr(SaveFolder()));
    EXPECT_THAT(text, testing::HasSubstr("只好从头开始"));
}

// Where the saves' folder should be stands a file; once it is gone, the game catches up.
TEST_F(SaveNoticesGame, AFileInTheWayOfTheFolderIsToldOfUntilTheProgressIsSaved)
{
    const std::string file = DataDir() + "/honeyguard";
    ASSERT_TRUE(DiskFiles().Write(file, "in the way"));
    options.settings.dataDir = file;
    Start();
    CloseDialog("进度没有保存");
    Record::GetInstance().AddData(ESaveNumType::Food, 100, EDataGetType::Free);
    Wait(3);
    EXPECT_FALSE(IsShown("DialogBox")) << "told once";

    DiskFiles().Remove(file);
    Wait(1.5);
    CloseDialog("进度保存好了");
    EXPECT_EQ(Do("record")["counts"]["Food"], 2100);
}

// Under a lesson's mask the notice could not be tapped away, nor the lesson's target tapped.
TEST_F(SaveNoticesGame, WaitsForTheLessonToEnd)
{
    Start();
    Wait(3);
    Tap("Button_Login");
    Wait(3);
    ASSERT_TRUE(g_CurTutorial);
    const std::string folder = SaveFolder();
    Shell(fmt::format("rm -r '{0}' && echo in the way > '{0}'", folder));
    Record::GetInstance().AddData(ESaveNumType::Food, 100, EDataGetType::Free);
    Wait(2);
    EXPECT_FALSE(IsShown("DialogBox"));

    Tutorial_Skip();
    CloseDialog("进度没有保存");
}

} // namespace
} // namespace hg
