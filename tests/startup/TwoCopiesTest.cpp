// Two copies of the real game on one save.
#include "Record.h"
#include "Startup.h"
#include "platform/DiskFiles.h"
#include "support/GameTest.h"
#include "support/Shell.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace hg {
namespace {

using testing::HasSubstr;

constexpr int kPatienceSeconds = 60;
constexpr const char* kNoScreen = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy";

// The command that starts the game in a window that nobody sees, with all that it tells on standard output.
std::string GameOn(const std::string& dataDir)
{
    return fmt::format("env {} '{}/../honeyguard' --data-dir '{}' 2>&1", kNoScreen, ResourceFolder(), dataDir);
}

using TwoCopies = GameTest;

// While a file stands where the saves' folder should be, the first copy can take no lock. Once the folder can be made,
// the first copy takes it before it writes, so that a second copy is refused, and its log is written after all.
TEST_F(TwoCopies, TheFirstTakesTheSaveOnceItsFolderCanBeWrittenAndTheSecondIsRefused)
{
    const std::string root = DataDir() + "/saves";
    ASSERT_TRUE(DiskFiles().Write(root, "in the way"));
    Background first(GameOn(root), 4 * kPatienceSeconds);
    ASSERT_TRUE(first.Says("could not write"));

    ASSERT_TRUE(DiskFiles().Remove(root));
    const auto logOfFirst = [&] { return Shell(fmt::format("cat '{}'/*/honeyguard.log 2>/dev/null", root)).output; };
    ASSERT_TRUE(Eventually([&] { return !logOfFirst().empty(); }, kPatienceSeconds));
    const ShellResult second =
        Shell(fmt::format("{} timeout {} ./honeyguard --data-dir '{}' 2>&1", kNoScreen, kPatienceSeconds, root));
    EXPECT_EQ(second.status, 1);
    EXPECT_THAT(second.output, HasSubstr("already running"));

    EXPECT_THAT(logOfFirst(), HasSubstr("visible size 640 x 960")) << "a line from before the log could be opened";
    EXPECT_TRUE(first.Stop());
    EXPECT_THAT(Shell(fmt::format("cat '{}'/*/record.dat", root)).output, HasSubstr("m_AlreadyLogin"));
}

// The save's folder is removed while a copy plays, and made again by the next write.
struct FolderRemoved : TwoCopies {
    void RemoveTheFolder()
    {
        Start();
        const std::string folder = PathBesideSave("");
        ASSERT_EQ(Shell(fmt::format("rm -r '{}'", folder)).status, 0);
    }

    static void BuySomething() { Record::GetInstance().AddData(ESaveNumType::Food, 100, EDataGetType::Free); }
};

// Its lock went with it, and is taken again before the folder is written: a second copy is refused.
TEST_F(FolderRemoved, TheCopyThatWritesFirstTakesTheLockAgain)
{
    RemoveTheFolder();
    BuySomething();
    Wait(0.1);
    const ShellResult second =
        Shell(fmt::format("{} timeout {} ./honeyguard --data-dir '{}' 2>&1", kNoScreen, kPatienceSeconds, DataDir()));
    EXPECT_EQ(second.status, 1);
    EXPECT_THAT(second.output, HasSubstr("already running"));
    EXPECT_EQ(Do("record")["counts"]["Food"], 2100);
}

// A copy that started meanwhile holds the folder: the first writes nothing over its save, and says so.
TEST_F(FolderRemoved, ACopyThatStartedMeanwhileKeepsItsSave)
{
    RemoveTheFolder();
    Background second(GameOn(DataDir()), 4 * kPatienceSeconds);
    const std::string save = PathBesideSave("record.dat");
    ASSERT_TRUE(Eventually([&] { return DiskFiles().Read(save).bytes.find("m_AlreadyLogin") != std::string::npos; },
                           kPatienceSeconds));
    BuySomething();
    Wait(1.5);
    EXPECT_THAT(TextOf("DialogBox"), HasSubstr("另一个蜜林守卫"));
    CloseDialog("这次的进度不会保存");
    EXPECT_EQ(Do("record")["counts"]["Food"], 2000);
    EXPECT_TRUE(second.Stop());
    EXPECT_EQ(Do("record")["counts"]["Food"], 2000);
}

// A copy that played in the folder made again, and quit before the first wrote again, left a save that the first does
// not write over: it says so, and the next start loads that save.
TEST_F(FolderRemoved, ACopyThatPlayedMeanwhileAndQuitKeepsItsSave)
{
    RemoveTheFolder();
    const std::string save = PathBesideSave("record.dat");
    {
        Background second(GameOn(DataDir()), 4 * kPatienceSeconds);
        ASSERT_TRUE(Eventually([&] { return DiskFiles().Read(save).bytes.find("m_AlreadyLogin") != std::string::npos; },
                               kPatienceSeconds));
        ASSERT_TRUE(second.Stop());
    }
    const std::string itsSave = DiskFiles().Read(save).bytes;
    const std::string itsBackup = DiskFiles().Read(save + ".bak").bytes;
    BuySomething();
    Wait(1.5);
    EXPECT_THAT(TextOf("DialogBox"), HasSubstr("在游戏之外被改动了"));
    CloseDialog("会读取那里的存档");
    BuySomething();
    Wait(1.5);
    EXPECT_FALSE(IsShown("DialogBox")) << "told once";
    EXPECT_EQ(DiskFiles().Read(save).bytes, itsSave);
    EXPECT_EQ(DiskFiles().Read(save + ".bak").bytes, itsBackup);
}

} // namespace
} // namespace hg
