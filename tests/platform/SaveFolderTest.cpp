// The save's folder on the real disk, wired as the window wires it: the save, its lock and the log beside them.
#include "core/FileService.h"
#include "engine/Log.h"
#include "platform/DiskFiles.h"
#include "platform/LogFile.h"
#include "support/GameTest.h"
#include "support/Shell.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace hg {
namespace {

using testing::HasSubstr;

bool IsWhole(const std::string& text)
{
    return text.starts_with('{') && text.ends_with('}');
}

// The folder of the key's save, ending in a slash.
std::string FolderIn(const std::string& root)
{
    DiskFiles disk;
    FileService paths;
    paths.Open(disk, root);
    return paths.PathOf("key", "");
}

// One run of the game: it claims the folder, loads the save, and opens its log once it may write there.
struct GameRun {
    explicit GameRun(const std::string& root)
    {
        service.Open(disk, root);
        service.WhenWritable([this] { log.Open(In("honeyguard.log")); });
        service.Claim("key");
        service.Load("key", "record.dat", IsWhole);
    }

    std::string In(const std::string& name) const { return service.PathOf("key", name); }
    bool Write(const std::string& text)
    {
        service.Save("key", "record.dat", text);
        return service.Flush();
    }

    DiskFiles disk{DiskFiles::Sync::No};
    LogFile log{false};
    FileService service;
};

using SaveFolder = GameTest;

// Whatever a stranger links from a name in the folder to a file outside it, that file is neither written nor made. A
// link at the lock's name keeps the game from taking the lock, so that it writes nothing; a second name of the lock's
// file is harmless, as the lock is never written. Elsewhere the save is written.
TEST_F(SaveFolder, NothingIsWrittenThroughALink)
{
    const struct {
        const char* name;
        const char* besides; // also in the folder
        bool isSaved;
    } kNames[]{
        {"record.dat.tmp", "true", true},
        {"record.dat.bak.tmp", "true", true},
        {"lock", "true", false},
        {"honeyguard.log", "mkdir -p honeyguard.log.1/full", true}, // so that the log cannot move it aside
        {"honeyguard.log.1", "true", true},
    };
    const struct {
        const char* name;
        const char* command;
        bool isSymbolic;
        bool leadsToAFile;
    } kLinks[]{
        {"a link to a file", "ln -s", true, true},
        {"a link to nothing", "ln -s", true, false},
        {"a second name of a file", "ln", false, true},
    };
    int run = 0;
    for (const auto& name : kNames)
        for (const auto& link : kLinks) {
            SCOPED_TRACE(fmt::format("{} at {}", link.name, name.name));
            const std::string root = fmt::format("{}/{}", DataDir(), ++run);
            const std::string folder = FolderIn(root);
            const std::string outside = root + "/outside";
            DiskFiles disk;
            ASSERT_TRUE(disk.MakeFolder(folder) && disk.Write(folder + "record.dat", "{old}"));
            ASSERT_TRUE(!link.leadsToAFile || disk.Write(outside, "outside"));
            ASSERT_EQ(Shell(fmt::format("cd '{}' && {} && {} '{}' '{}'", folder, name.besides, link.command, outside,
                                        name.name))
                          .status,
                      0);
            const bool isSaved = name.isSaved || !link.isSymbolic;
            {
                GameRun game(root);
                EXPECT_EQ(game.Write("{new}"), isSaved);
                Log::Info("a line for the log");
            }
            const FileContent outsideNow = disk.Read(outside);
            EXPECT_EQ(outsideNow.status, link.leadsToAFile ? FileContent::Status::Ok : FileContent::Status::Missing);
            EXPECT_EQ(outsideNow.bytes, link.leadsToAFile ? "outside" : "");
            EXPECT_EQ(disk.Read(folder + "record.dat").bytes, isSaved ? "{new}" : "{old}");
            EXPECT_EQ(disk.Read(folder + "record.dat.bak").bytes, isSaved ? "{old}" : "");
        }
}

// A folder that was removed while the game ran, and made again by its next write, gets the log again.
TEST_F(SaveFolder, TheLogIsMadeAgainWithItsFolder)
{
    GameRun game(DataDir());
    ASSERT_TRUE(game.Write("{first}"));
    Log::Info("in the first folder");
    ASSERT_EQ(Shell(fmt::format("rm -r '{}'", game.In(""))).status, 0);
    ASSERT_TRUE(game.Write("{second}"));
    Log::Info("in the folder made again");
    EXPECT_THAT(DiskFiles().Read(game.In("honeyguard.log")).bytes, HasSubstr("in the folder made again"));
    EXPECT_EQ(DiskFiles().Read(game.In("record.dat")).bytes, "{second}");
}

} // namespace
} // namespace hg
