// What the player is told when the save was damaged or cannot be written.
#include "startup/SaveNotices.h"

#include "Record.h"
#include "Startup.h"
#include "guidance/Tutorial.h"
#include "platform/DiskFiles.h"
#include "playtest/ChildProcess.h"
#include "playtest/Permissions.h"
#include "support/GameTest.h"
#include "support/Shell.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <unistd.h>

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

    // Leaves 2000 and 100 cakes for each gift in the save, and one gift fewer in its backup.
    void LeaveASaveAndItsBackup(int gifts = 1)
    {
        EarlierRun([&] {
            Start();
            for (int gift = 0; gift < gifts; ++gift) {
                Record::GetInstance().AddData(ESaveNumType::Food, 100, EDataGetType::Free);
                Wait(0.1);
            }
            Quit();
        });
    }

    // The first lesson runs when a file takes the folder's place and progress is made; returns the folder.
    std::string FailToSaveDuringALesson()
    {
        Start();
        Wait(3);
        Tap("Button_Login");
        Wait(3);
        EXPECT_TRUE(g_CurTutorial);
        const std::string folder = SaveFolder();
        Shell(fmt::format("rm -r '{0}' && echo in the way > '{0}'", folder));
        Record::GetInstance().AddData(ESaveNumType::Food, 100, EDataGetType::Free);
        Wait(2);
        return folder;
    }

    // Whether something, even a link that leads nowhere, stands at this name in the save's folder.
    bool StandsInFolder(std::string_view name, std::string_view test = "-e")
    {
        return Shell(fmt::format("cd '{}' && {{ test -L '{}' || test {} '{}'; }}", SaveFolder(), name, test, name))
                   .status == 0;
    }
};

// A notice in a node of the dialog's own, whose text is centred on it.
void ExpectWithin(const Node& inner, const Node& outer)
{
    const double innerHalf = inner.GetSize().height / 2, outerHalf = outer.GetSize().height / 2;
    EXPECT_LE(inner.Position().y + innerHalf, outer.Position().y + outerHalf);
    EXPECT_GE(inner.Position().y - innerHalf, outer.Position().y - outerHalf);
}

struct DeepSave : SaveNoticesGame, testing::WithParamInterface<int> {};

// However deep the save's folder lies, the notice keeps all its lines on its paper, between its ribbon and its button.
TEST_P(DeepSave, KeepsTheWholeNoticeOnItsPaper)
{
    std::string folder = DataDir();
    for (int depth = 0; depth < GetParam(); ++depth)
        folder += fmt::format("/a-folder-with-a-long-name-{}", depth);
    options.settings.dataDir = folder;
    StartWithSave("{torn");
    Wait(1);
    const NodePtr paper = Screen::Get("DialogBox/Paper");
    ExpectWithin(*Screen::Get("DialogBox/Message"), *paper);
    const double paperTop = paper->Position().y + paper->GetSize().height / 2;
    EXPECT_EQ(TextOf("DialogBox/Ribbon"), "存档读不出来了");
    EXPECT_GT(Screen::Get("DialogBox/Ribbon")->Position().y, paperTop);
    const NodePtr button = Screen::Get("DialogBox/Button_Center");
    EXPECT_LT(button->Position().y + button->GetSize().height / 2, paper->Position().y - paper->GetSize().height / 2);
    CloseDialog("只好从头开始");
}

INSTANTIATE_TEST_SUITE_P(OnOneToManyLines, DeepSave, testing::Values(0, 4, 12));

struct NotAFile {
    std::string name;
    std::string make; // in the save's folder
};

void PrintTo(const NotAFile& save, std::ostream* out)
{
    *out << save.name;
}

struct NotAPlainSave : SaveNoticesGame, testing::WithParamInterface<NotAFile> {};

// None of them holds the start up. Each is moved aside and told of as a save that cannot be read, and the one before it
// is loaded.
TEST_P(NotAPlainSave, IsSetAsideAndToldOfAsASaveThatCannotBeRead)
{
    LeaveASaveAndItsBackup();
    const std::string save = SaveFolder() + "/record.dat";
    ASSERT_EQ(Shell(fmt::format("cd '{}' && rm record.dat && {}", SaveFolder(), GetParam().make)).status, 0);
    // Moved, not copied: the very file that stood at the name, whatever it holds.
    const auto fileAt = [&](std::string_view name) {
        return Shell(fmt::format("stat -c '%d %i' '{}/{}'", SaveFolder(), name)).output;
    };
    const std::string theSave = fileAt("record.dat");
    HeedPermissions();
    ASSERT_EQ(DiskFiles().Read(save).status, FileContent::Status::Unreadable) << "this process can still read it";

    Start();
    EXPECT_THAT(TextOf("DialogBox"), testing::HasSubstr("record.dat.damaged-1"));
    CloseDialog("已为你读取了上一次的存档");
    EXPECT_EQ(Do("record")["counts"]["Food"], 2000);
    Record::GetInstance().AddData(ESaveNumType::Food, 100, EDataGetType::Free);
    Wait(2);
    EXPECT_FALSE(IsShown("DialogBox"));
    EXPECT_TRUE(StandsInFolder("record.dat.damaged-1"));
    EXPECT_EQ(fileAt("record.dat.damaged-1"), theSave);
    EXPECT_EQ(Json::Parse(DiskFiles().Read(save).bytes).value_or(Json())["m_AlreadyLogin"], Json(1));
}

INSTANTIATE_TEST_SUITE_P(Each, NotAPlainSave,
                         testing::Values(NotAFile{"Pipe", "mkfifo record.dat"}, NotAFile{"Folder", "mkdir record.dat"},
                                         NotAFile{"LinkLoop", "ln -s record.dat record.dat"},
                                         NotAFile{"LinkToNothing", "ln -s ../unplugged-disk/record.dat record.dat"},
                                         NotAFile{"Forbidden", "cp record.dat.bak record.dat && chmod 000 record.dat"}),
                         [](const auto& row) { return row.param.name; });

struct Unreachable {
    std::string name;
    std::string dataDir; // below the test's own data folder, which holds an earlier run's save
    std::string make;    // in {data}, the test's own data folder, or {save}, the save's folder in it
    std::string place;   // the folder that the notice names, if any
    std::string why;
};

void PrintTo(const Unreachable& row, std::ostream* out)
{
    *out << row.name;
}

struct OutOfReachSave : SaveNoticesGame, testing::WithParamInterface<Unreachable> {};

// Whatever may stand there is never overwritten, and the game plays on from the defaults.
TEST_P(OutOfReachSave, IsToldOfWithWhyAndNothingIsSavedOverIt)
{
    const Unreachable& row = GetParam();
    LeaveASaveAndItsBackup();
    const std::string data = DataDir(), save = SaveFolder();
    const auto fill = [&](const std::string& text) {
        return fmt::format(fmt::runtime(text), fmt::arg("data", data), fmt::arg("save", save));
    };
    ASSERT_EQ(Shell(fill(row.make)).status, 0);
    const std::string saved = DiskFiles().Read(save + "/record.dat").bytes;
    options.settings.dataDir = data + row.dataDir;
    HeedPermissions();

    Start();
    EXPECT_EQ(TextOf("DialogBox/Ribbon"), "存档打不开");
    const std::string text = TextOf("DialogBox");
    EXPECT_THAT(text, testing::AllOf(testing::HasSubstr(row.why), testing::HasSubstr(fill(row.place)),
                                     testing::HasSubstr("只好从头开始")));
    CloseDialog("这次的进度");
    EXPECT_EQ(Record::GetInstance().GetData(ESaveNumType::Food), 2000);
    Record::GetInstance().AddData(ESaveNumType::Food, 100, EDataGetType::Free);
    Wait(2);
    EXPECT_FALSE(IsShown("DialogBox")) << "told once";
    EXPECT_EQ(Record::GetInstance().GetData(ESaveNumType::Food), 2100);
    Quit();

    ASSERT_EQ(Shell(fmt::format("chmod -R u+rwx '{}'", data)).status, 0);
    EXPECT_EQ(DiskFiles().Read(save + "/record.dat").bytes, saved);
    EXPECT_FALSE(StandsInFolder("record.dat.damaged-1"));
}

INSTANTIATE_TEST_SUITE_P(
    Each, OutOfReachSave,
    testing::Values(Unreachable{"SaveFolderClosed", "", "chmod 000 '{save}'", "{save}", "没有权限打开这个文件夹"},
                    Unreachable{"SaveFolderReadableOnly", "", "chmod 644 '{save}'", "{save}", "没有权限打开这个文件夹"},
                    Unreachable{"EmptySaveFolderClosed", "", "rm '{save}'/* && chmod 600 '{save}'", "{save}",
                                "没有权限打开这个文件夹"},
                    Unreachable{"FolderAboveClosed", "", "chmod 600 '{data}'", "{data}", "没有权限打开这个文件夹"},
                    Unreachable{"ALoopOfLinksAbove", "/loop", "ln -s loop '{data}/loop'", "{data}/loop",
                                "绕成了一个圈"},
                    Unreachable{"PathTooLong", "/" + std::string(300, 'x'), "true", "", "路径太长"}),
    [](const auto& row) { return row.param.name; });

// In a folder that may not be written it stays, and the player learns why nothing will be saved.
TEST_F(SaveNoticesGame, ASaveThatCanNeitherBeReadNorMovedIsToldOfOnceAndKept)
{
    LeaveASaveAndItsBackup();
    ASSERT_EQ(
        Shell(fmt::format("cd '{0}' && rm record.dat && mkfifo record.dat && chmod a-w '{0}'", SaveFolder())).status,
        0);
    HeedPermissions();
    Start();
    const std::string text = TextOf("DialogBox");
    EXPECT_THAT(text, testing::HasSubstr("也没法挪开"));
    EXPECT_THAT(text, testing::HasSubstr(SaveFolder()));
    CloseDialog("这次的进度不会保存");
    Record::GetInstance().AddData(ESaveNumType::Food, 100, EDataGetType::Free);
    Wait(3);
    EXPECT_FALSE(IsShown("DialogBox")) << "told once";
    EXPECT_TRUE(StandsInFolder("record.dat", "-p"));
}

struct UnusableBackup : SaveNoticesGame, testing::WithParamInterface<NotAFile> {};

// Whatever it is, it may be all that is left of the player's progress.
TEST_P(UnusableBackup, OfAMissingSaveIsToldOfWhereItIsKept)
{
    LeaveASaveAndItsBackup();
    ASSERT_EQ(Shell(fmt::format("cd '{}' && rm record.dat && {}", SaveFolder(), GetParam().make)).status, 0);
    HeedPermissions();
    Start();
    EXPECT_THAT(TextOf("DialogBox"),
                testing::AllOf(testing::HasSubstr("record.dat.bak.damaged-1"), testing::HasSubstr(SaveFolder())));
    CloseDialog("只好从头开始");
    EXPECT_EQ(Do("record")["counts"]["Food"], 2000);
    EXPECT_TRUE(StandsInFolder("record.dat.bak.damaged-1"));
}

INSTANTIATE_TEST_SUITE_P(
    Each, UnusableBackup,
    testing::Values(NotAFile{"Forbidden", "chmod 000 record.dat.bak"},
                    NotAFile{"LinkToNothing", "ln -sf ../unplugged-disk/record.dat record.dat.bak"},
                    NotAFile{"Damaged", "printf '{torn' > record.dat.bak"},
                    NotAFile{"Folder", "rm record.dat.bak && mkdir record.dat.bak"},
                    NotAFile{"Pipe", "rm record.dat.bak && mkfifo record.dat.bak"},
                    NotAFile{"LinkLoop", "rm record.dat.bak && ln -s record.dat.bak record.dat.bak"}),
    [](const auto& row) { return row.param.name; });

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

// Whether the save was removed, or a run died after it set aside a save that could not be read, the backup stands in.
TEST_F(SaveNoticesGame, AMissingSaveGivesWayToItsBackupAndIsToldOf)
{
    LeaveASaveAndItsBackup(2);
    const std::string backup = SaveFolder() + "/record.dat.bak";
    const std::string backupText = DiskFiles().Read(backup).bytes;
    ASSERT_TRUE(DiskFiles().Remove(SaveFolder() + "/record.dat"));
    Start();
    EXPECT_THAT(TextOf("DialogBox"),
                testing::AllOf(testing::HasSubstr("不在这个文件夹里了"), testing::HasSubstr(SaveFolder())));
    CloseDialog("已为你读取了上一次的存档");
    EXPECT_EQ(Do("record")["counts"]["Food"], 2100);
    Record::GetInstance().AddData(ESaveNumType::Food, 100, EDataGetType::Free);
    Wait(2);
    EXPECT_FALSE(IsShown("DialogBox"));
    EXPECT_EQ(Do("record")["counts"]["Food"], 2200);
    EXPECT_EQ(DiskFiles().Read(backup).bytes, backupText) << "a first start's defaults never replace it";
}

// The link is set aside, and told of in its own words.
TEST_F(SaveNoticesGame, ASaveThatLeadsNowhereIsToldOfAsALink)
{
    LeaveASaveAndItsBackup();
    ASSERT_EQ(Shell(fmt::format("cd '{}' && ln -sf ../unplugged-disk/record.dat record.dat", SaveFolder())).status, 0);
    Start();
    const std::string text = TextOf("DialogBox");
    EXPECT_THAT(text, testing::AllOf(testing::HasSubstr("是一个链接"), testing::HasSubstr("record.dat.damaged-1"),
                                     testing::HasSubstr(SaveFolder())));
    CloseDialog("已为你读取了上一次的存档");
}

// It leads nowhere either, but no disk that is not plugged in will bring it back.
TEST_F(SaveNoticesGame, ASaveThatIsALoopOfLinksIsToldOfAsALoop)
{
    LeaveASaveAndItsBackup();
    ASSERT_EQ(Shell(fmt::format("cd '{}' && rm record.dat && ln -s record.dat record.dat", SaveFolder())).status, 0);
    Start();
    EXPECT_THAT(TextOf("DialogBox"),
                testing::AllOf(testing::HasSubstr("绕成了一个圈"), testing::HasSubstr("record.dat.damaged-1"),
                               testing::Not(testing::HasSubstr("磁盘"))));
    CloseDialog("已为你读取了上一次的存档");
}

// A link that leads nowhere stands at its name: a damaged save set aside goes to the next name, not through the link.
TEST_F(SaveNoticesGame, ADamagedSaveIsSetAsideUnderNoNameThatALinkHolds)
{
    LeaveASaveAndItsBackup();
    ASSERT_EQ(Shell(fmt::format("cd '{}' && printf '{{torn' > record.dat && ln -s elsewhere record.dat.damaged-1",
                                SaveFolder()))
                  .status,
              0);
    Start();
    EXPECT_THAT(TextOf("DialogBox"), testing::HasSubstr("record.dat.damaged-2"));
    CloseDialog("已为你读取了上一次的存档");
    EXPECT_EQ(DiskFiles().Read(SaveFolder() + "/record.dat.damaged-2").bytes, "{torn");
    EXPECT_EQ(Shell(fmt::format("cd '{}' && test -L record.dat.damaged-1 && ! test -e elsewhere", SaveFolder())).status,
              0);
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
    EXPECT_THAT(TextOf("DialogBox"),
                testing::AllOf(testing::HasSubstr(file), testing::Not(testing::HasSubstr("磁盘"))));
    CloseDialog("进度没有保存");
    Record::GetInstance().AddData(ESaveNumType::Food, 100, EDataGetType::Free);
    Wait(3);
    EXPECT_FALSE(IsShown("DialogBox")) << "told once";

    DiskFiles().Remove(file);
    Wait(1.5);
    CloseDialog("进度保存好了");
    EXPECT_EQ(Do("record")["counts"]["Food"], 2100);
}

// Following the advice for a file in the way would move the save; the player is told what keeps the game out.
TEST_F(SaveNoticesGame, AFolderClosedWhileTheGamePlaysIsToldOfAsSuchUntilTheProgressIsSaved)
{
    Start();
    const std::string folder = SaveFolder();
    const std::string before = DiskFiles().Read(folder + "/record.dat").bytes;
    ASSERT_EQ(Shell(fmt::format("chmod 644 '{}'", folder)).status, 0);
    HeedPermissions();
    Record::GetInstance().AddData(ESaveNumType::Food, 100, EDataGetType::Free);
    Wait(1.5);
    EXPECT_THAT(TextOf("DialogBox"),
                testing::AllOf(testing::HasSubstr("没有权限打开这个文件夹"), testing::HasSubstr(folder),
                               testing::Not(testing::HasSubstr("同名的文件"))));
    CloseDialog("进度没有保存");

    ASSERT_EQ(Shell(fmt::format("chmod 755 '{}'", folder)).status, 0);
    Wait(1.5);
    CloseDialog("进度保存好了");
    EXPECT_NE(DiskFiles().Read(folder + "/record.dat").bytes, before);
}

// Another copy took the saves while this one could not make its lock, because a file stood in the way.
TEST_F(SaveNoticesGame, AGameWhoseSaveAnotherCopyTookWritesNothingAndSaysSo)
{
    const std::string root = DataDir() + "/saves";
    ASSERT_TRUE(DiskFiles().Write(root, "in the way"));
    int toChild[2], fromChild[2];
    ASSERT_TRUE(pipe(toChild) == 0 && pipe(fromChild) == 0);
    // Takes the lock whose path comes through the pipe, and holds it until the pipe closes.
    const ChildProcess another([&] {
        close(toChild[1]);
        close(fromChild[0]);
        std::string lock;
        for (char byte; read(toChild[0], &byte, 1) == 1 && byte != '\n';)
            lock += byte;
        DiskFiles disk;
        const bool holds = disk.MakeFolder(lock.substr(0, lock.rfind('/'))) && disk.Lock(lock) == LockHolder::This;
        const bool told = write(fromChild[1], "!", 1) == 1;
        char none;
        return holds && told && read(toChild[0], &none, 1) == 0;
    });
    close(toChild[0]);
    close(fromChild[1]);

    options.settings.dataDir = root;
    Start();
    CloseDialog("进度没有保存");
    DiskFiles().Remove(root);
    const std::string lock = PathBesideSave("lock") + "\n";
    char taken;
    ASSERT_TRUE(write(toChild[1], lock.data(), lock.size()) == ssize_t(lock.size()) &&
                read(fromChild[0], &taken, 1) == 1);
    Record::GetInstance().AddData(ESaveNumType::Food, 100, EDataGetType::Free);
    Wait(1.5);
    EXPECT_THAT(TextOf("DialogBox"), testing::HasSubstr("另一个蜜林守卫"));
    CloseDialog("这次的进度不会保存");
    Wait(3);
    EXPECT_FALSE(IsShown("DialogBox")) << "told once";
    EXPECT_FALSE(DiskFiles().Exists(PathBesideSave("record.dat")));
    close(toChild[1]);
    EXPECT_TRUE(another.Succeeds());
}

// Another hand changes the save while the game runs: `before` runs in the save's folder once the game wrote there,
// and `change` once it wrote again. {0} is the folder.
struct HandChange {
    std::string name;
    std::string before;
    std::string change;
};

void PrintTo(const HandChange& change, std::ostream* out)
{
    *out << change.name;
}

struct ChangedElsewhere : SaveNoticesGame, testing::WithParamInterface<HandChange> {};

// The player is told, once, and nothing more is written over that save or its backup: the next start loads it.
TEST_P(ChangedElsewhere, IsNotWrittenOverAndIsToldOf)
{
    Start();
    Wait(1);
    const std::string folder = SaveFolder();
    const auto inFolder = [&](const std::string& command) {
        return Shell(fmt::format("cd '{}' && {}", folder, fmt::format(fmt::runtime(command), folder))).status;
    };
    ASSERT_EQ(inFolder(GetParam().before), 0);
    Record::GetInstance().AddData(ESaveNumType::Food, 100, EDataGetType::Free);
    Wait(0.5);
    ASSERT_EQ(inFolder(GetParam().change), 0);
    const std::string save = DiskFiles().Read(folder + "/record.dat").bytes;
    const std::string backup = DiskFiles().Read(folder + "/record.dat.bak").bytes;

    Record::GetInstance().AddData(ESaveNumType::Food, 100, EDataGetType::Free);
    Wait(1.5);
    EXPECT_THAT(TextOf("DialogBox"),
                testing::AllOf(testing::HasSubstr("在游戏之外被改动了"), testing::HasSubstr(folder)));
    CloseDialog("会读取那里的存档");
    Record::GetInstance().AddData(ESaveNumType::Food, 100, EDataGetType::Free);
    Wait(3);
    EXPECT_FALSE(IsShown("DialogBox")) << "told once";
    EXPECT_EQ(DiskFiles().Read(folder + "/record.dat").bytes, save);
    EXPECT_EQ(DiskFiles().Read(folder + "/record.dat.bak").bytes, backup);
}

INSTANTIATE_TEST_SUITE_P(Each, ChangedElsewhere,
                         testing::Values(HandChange{"AnOlderSaveCopiedOverIt", "cp record.dat ../older",
                                                    "cp ../older record.dat"},
                                         HandChange{"ItsFolderSwappedForAnothers", "cp -a . ../another",
                                                    "cd .. && rm -r '{0}' && ln -s another '{0}'"}),
                         [](const auto& row) { return row.param.name; });

// Under a lesson's mask the notice could not be tapped away, nor the lesson's target tapped.
TEST_F(SaveNoticesGame, WaitsForTheLessonToEnd)
{
    FailToSaveDuringALesson();
    EXPECT_FALSE(IsShown("DialogBox"));

    Tutorial_Skip();
    CloseDialog("进度没有保存");
}

// Where the lock could not be made, nothing may be written; but a save that changes nothing needs no write.
TEST_F(SaveNoticesGame, ASaveThatChangesNothingIsNoFailureWhereNothingMayBeWritten)
{
    LeaveASaveAndItsBackup();
    Shell(fmt::format("chmod -R a-w '{}'", DataDir()));
    HeedPermissions();
    Start();
    Record::GetInstance().Save();
    Wait(2);
    EXPECT_FALSE(IsShown("DialogBox"));
    EXPECT_FALSE(Logged("could not write"));

    Record::GetInstance().AddData(ESaveNumType::Food, 100, EDataGetType::Free);
    CloseDialog("进度没有保存");
    Shell(fmt::format("chmod -R u+w '{}'", DataDir()));
}

// Once the writes will no longer be tried, the notice that they will be, which waited behind a lesson, gives way.
TEST_F(SaveNoticesGame, ANoticeThatWritesWillBeTriedAgainGivesWayToAnotherCopy)
{
    const std::string folder = FailToSaveDuringALesson();
    ASSERT_TRUE(DiskFiles().Remove(folder));
    Background another(fmt::format("env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '{}/../honeyguard' "
                                   "--data-dir '{}' 2>&1",
                                   ResourceFolder(), DataDir()),
                       240);
    ASSERT_TRUE(Eventually([&] { return DiskFiles().Exists(folder + "/record.dat"); }, 60));
    Wait(1.5);
    Tutorial_Skip();
    CloseDialog("另一个蜜林守卫");
    Wait(1);
    EXPECT_FALSE(IsShown("DialogBox"));
    EXPECT_TRUE(another.Stop());
}

TEST_F(SaveNoticesGame, ANoticeThatWritesWillBeTriedAgainGivesWayToASaveChangedElsewhere)
{
    const std::string folder = FailToSaveDuringALesson();
    ASSERT_EQ(Shell(fmt::format("rm '{0}' && mkdir '{0}' && echo '{{}}' > '{0}/record.dat'", folder)).status, 0);
    Wait(1.5);
    Tutorial_Skip();
    CloseDialog("在游戏之外被改动了");
    Wait(1);
    EXPECT_FALSE(IsShown("DialogBox"));
    EXPECT_EQ(DiskFiles().Read(folder + "/record.dat").bytes, "{}\n");
}

// Neither the failure nor its end is told of once the progress was saved before the lesson ended.
TEST_F(SaveNoticesGame, ANoticeWhoseFaultPassedBehindALessonIsNotShown)
{
    const std::string folder = FailToSaveDuringALesson();
    ASSERT_TRUE(DiskFiles().Remove(folder));
    Wait(2);
    EXPECT_EQ(Do("record")["counts"]["Food"], 2100);

    Tutorial_Skip();
    Wait(2);
    EXPECT_FALSE(IsShown("DialogBox"));
}

} // namespace
} // namespace hg
