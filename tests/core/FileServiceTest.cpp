/*
 * Checks that saved progress survives failing disks, damaged files, crashes and other copies of
 * the game. A disk in memory stands in for the real one: it counts its operations, can fail a
 * chosen range of them, and can be copied to replay the same moment. Save only hands over a text,
 * EndFrame or Flush brings it to the disk, and Load answers with the newest text even when that
 * has not been written. A second Game on the same disk plays the next start, which sees only what
 * really got there.
 */
#include "core/FileService.h"

#include "engine/Director.h"
#include "support/MemoryFiles.h"

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <climits>

namespace hg {
namespace {

using testing::AnyOf;

// Looks only at the two ends, which is enough to tell "{old}" from "{torn". An empty text is not
// whole either.
bool IsWhole(const std::string& text)
{
    return text.starts_with('{') && text.ends_with('}');
}

// One run of the game on a disk that outlives it.
struct Game {
    explicit Game(MemoryFiles& disk) { service.Open(disk, "saves"); }

    std::string Load() { return service.Load("key", "record.dat", IsWhole); }
    void Save(const std::string& text) { service.Save("key", "record.dat", text); }
    // Returns Flush's answer, so true means that the text is in its file, not merely accepted.
    bool Write(const std::string& text)
    {
        Save(text);
        return service.Flush();
    }

    FileService service;
};

// The order of the members matters: the game opens the disk above it, and the path is asked of the
// game.
struct FileServiceTest : testing::Test {
    MemoryFiles disk;
    Game game{disk};
    const std::string path = game.service.PathOf("key", "record.dat");
};

TEST_F(FileServiceTest, InTheBackgroundNoTextIsLostOrOvertakenAndAFailureIsMadeGood)
{
    game.service.WriteInBackground();
    disk.failFrom = disk.failTo = 2; // the first write
    // A write may still be under way when the next text comes, so Load has to answer with the text
    // just saved and not with what the disk holds.
    for (int frame = 1; frame <= 500; ++frame) {
        game.Save("{" + std::to_string(frame) + "}");
        game.service.EndFrame();
        ASSERT_EQ(game.Load(), "{" + std::to_string(frame) + "}");
    }
    // Flush waits until the last text is written, and only then is the disk looked at. The failed
    // operation must have been made good by now.
    ASSERT_TRUE(game.service.Flush());
    EXPECT_EQ(disk.files[path], "{500}");

    game.Save("{last}");
    game.service.EndFrame();
    game.service.Open(disk, "saves"); // waits for the write, and starts none
    EXPECT_EQ(disk.files[path], "{last}");
    EXPECT_EQ(disk.files[path + ".bak"], "{500}");
}

TEST_F(FileServiceTest, WritesAFramesLastTextOnceAndKeepsTheOneBefore)
{
    EXPECT_EQ(game.Load(), "");
    ASSERT_TRUE(game.Write("{old}"));
    // Two texts in one frame make one write. Were each written, the backup would end up as
    // "{paid}" instead of "{old}".
    game.Save("{paid}");
    game.Save("{paid and got}");
    EXPECT_EQ(game.Load(), "{paid and got}");
    EXPECT_EQ(disk.files[path], "{old}");

    game.service.EndFrame();
    EXPECT_EQ(disk.files[path], "{paid and got}");
    EXPECT_EQ(disk.files[path + ".bak"], "{old}");
    EXPECT_EQ(game.service.Load("another key", "record.dat", IsWhole), "");
}

TEST_F(FileServiceTest, FolderNamesNeverChange)
{
    // A folder name is derived from the key. If the result changed, the saves that players already
    // have would no longer be found.
    EXPECT_EQ(game.service.PathOf("a", "record.dat"), "saves/af63dc4c8601ec8c/record.dat");
}

TEST_F(FileServiceTest, AFailureAtAnyStepLeavesAWholeRecordAndIsRetried)
{
    game.Write("{older}");
    game.Write("{old}");
    // A copy of the whole disk, its operation count included. Each round below starts from it, so
    // one failure cannot influence the next.
    const MemoryFiles before = disk;
    game.Write("{new}");
    // An undisturbed write tells how many operations there are to break. The check below keeps the
    // loop from passing with hardly any steps to try.
    const int steps = disk.operations - before.operations;
    ASSERT_GE(steps, 4);

    for (int step = 1; step <= steps; ++step) {
        for (const bool diskStaysBroken : {false, true}) {
            SCOPED_TRACE(testing::Message() << "step " << step << ", stays broken " << diskStaysBroken);
            MemoryFiles failing = before;
            // Operations are numbered on from the copy: if it had done 8, step 3 would fail number
            // 11. The failure is either that one alone or everything from there on.
            failing.failFrom = before.operations + step;
            failing.failTo = diskStaysBroken ? INT_MAX : failing.failFrom;
            Game run(failing);
            run.Load();

            const bool written = run.Write("{new}");
            // The answer and the disk must agree: false means that the old text is still in place,
            // whole. The backup may be from before or after its own replacement, so two texts are
            // allowed there.
            EXPECT_EQ(failing.files[path], written ? "{new}" : "{old}");
            EXPECT_THAT(failing.files[path + ".bak"], AnyOf("{older}", "{old}"));
            EXPECT_EQ(run.Load(), "{new}");

            // An end below failFrom leaves no operation to fail, so the disk works again. Nothing
            // more is saved, so it is up to EndFrame to try again within a second.
            failing.failTo = -1;
            for (int frame = 0; frame < kTicksPerSecond; ++frame)
                run.service.EndFrame();
            // A fresh run has nothing in memory, so this proves that the text reached the disk.
            EXPECT_EQ(Game(failing).Load(), "{new}");
        }
    }
}

TEST_F(FileServiceTest, ADamagedFileIsSetAsideAndNeverBecomesTheBackup)
{
    // The name damaged-1 is taken, so the torn file must get the next number and the earlier one
    // must stay as it is.
    disk.files = {{path, "{torn"}, {path + ".bak", "{old}"}, {path + ".damaged-1", "{earlier"}};
    EXPECT_EQ(game.Load(), "{old}");
    EXPECT_EQ(Game(disk).Load(), "{old}") << "after a crash before the first write";

    ASSERT_TRUE(game.Write("{new}"));
    EXPECT_EQ(disk.files[path], "{new}");
    // Only a sound file may become the backup. Had the torn one been moved there, the last good
    // text would be gone.
    EXPECT_EQ(disk.files[path + ".bak"], "{old}");
    EXPECT_EQ(disk.files[path + ".damaged-1"], "{earlier");
    EXPECT_EQ(disk.files[path + ".damaged-2"], "{torn");
}

TEST_F(FileServiceTest, ADamagedBackupIsKeptToo)
{
    disk.files = {{path, "{torn"}, {path + ".bak", "{also torn"}};
    EXPECT_EQ(game.Load(), "");
    game.Write("{first}");
    // The second write is the one that has an earlier text to put in the backup's place, so the
    // torn backup must be out of the way by then.
    game.Write("{second}");
    EXPECT_EQ(disk.files[path + ".bak.damaged-1"], "{also torn");
}

// A file too large to read is moved aside whole, and then the game's progress is written again.
TEST_F(FileServiceTest, AFileTooLargeToReadIsSetAside)
{
    // With its braces this text would count as whole, so it is its size of 40 MiB alone that gets
    // it set aside.
    const std::string large = "{" + std::string(40 << 20, ' ') + "}";
    disk.files = {{path, large}, {path + ".bak", "{old}"}};
    EXPECT_EQ(game.Load(), "{old}");
    EXPECT_EQ(disk.files[path + ".damaged-1"], large);

    EXPECT_TRUE(game.Write("{new}"));
    EXPECT_EQ(disk.files[path], "{new}");
    EXPECT_EQ(disk.files[path + ".bak"], "{old}");
}

// Hears what the game would tell the player.
struct Notes final : FileListener {
    // Each call becomes one line of text, so a test can compare everything heard and its order at
    // once. "replaced" means that the backup stood in, "defaults" that nothing did.
    void OnSetAside(const std::string& keptAs, bool replaced) override
    {
        heard.push_back(fmt::format("{} {}", keptAs, replaced ? "replaced" : "defaults"));
    }
    void OnKeptInPlace(const std::string& path, bool replaced) override
    {
        heard.push_back(fmt::format("kept {} {}", path, replaced ? "replaced" : "defaults"));
    }
    void OnMissing(const std::string& path, const std::string& keptAs, bool replaced, bool /*isLoop*/) override
    {
        heard.push_back(fmt::format("missing {}{} {}", path, keptAs, replaced ? "replaced" : "defaults"));
    }
    void OnWritesFail(const std::string& failed, const Obstacle& inTheWay) override
    {
        // The two paths are joined without a space, so with nothing in the way the line is just
        // "fails " and the failed path.
        heard.push_back("fails " + failed + inTheWay.path);
    }
    void OnWritesWork() override { heard.emplace_back("works"); }
    void OnHeldElsewhere(const std::string& lock) override { heard.push_back("held elsewhere " + lock); }
    void OnChangedElsewhere(const std::string& changed) override { heard.push_back("changed elsewhere " + changed); }

    std::vector<std::string> heard;
};

TEST_F(FileServiceTest, TellsOfEachFileSetAsideAndOnceOfFailingAndWorkingWrites)
{
    Notes notes;
    game.service.Listen(notes);
    disk.files = {{path, "{torn"}, {path + ".bak", "{old}"}};
    game.Load();
    // Laying out the disk anew also frees the name damaged-1, which is why both notes carry the
    // same number. This time there is no backup to stand in.
    disk.files = {{path, "{torn"}};
    game.service.Open(disk, "saves");
    game.Load();
    EXPECT_THAT(notes.heard, testing::ElementsAre(path + ".damaged-1 replaced", path + ".damaged-1 defaults"));

    notes.heard.clear();
    // Everything from the next operation on fails. Three seconds with a new text in each make many
    // failures, but the player must hear of them once.
    disk.failFrom = disk.operations + 1;
    disk.failTo = INT_MAX;
    for (int second = 0; second < 3; ++second) {
        // Doubled braces print as single ones, so second 0 saves "{0}", which counts as whole.
        game.Save(fmt::format("{{{}}}", second));
        for (int frame = 0; frame < kTicksPerSecond; ++frame)
            game.service.EndFrame();
    }
    // Ends the failures with the operations already done, so the next attempt succeeds and is the
    // one that reports "works".
    disk.failTo = disk.operations;
    for (int frame = 0; frame < kTicksPerSecond; ++frame)
        game.service.EndFrame();
    game.Write("{3}");
    EXPECT_THAT(notes.heard, testing::ElementsAre("fails " + path, "works"));
    EXPECT_EQ(disk.files[path], "{3}");
}

// Where it can be, it is moved aside whole, as a folder or a pipe by its name would be; elsewhere it stays.
TEST_F(FileServiceTest, AFileThatCannotBeReadIsNeverOverwritten)
{
    for (const bool canBeMoved : {true, false}) {
        SCOPED_TRACE(canBeMoved ? "moved" : "stays");
        // This disk and the game below hide the fixture's own, so each round starts clean. The
        // path still fits, as it depends only on the folder and the names.
        MemoryFiles disk;
        disk.files = {{path, "{precious}"}, {path + ".bak", "{old}"}};
        disk.unreadable = {path};
        // The first operation is the one that moves the file aside, so failing it alone leaves the
        // file where it is.
        if (!canBeMoved)
            disk.failFrom = disk.failTo = 1;
        Game game(disk);
        Notes notes;
        game.service.Listen(notes);
        EXPECT_EQ(game.Load(), "{old}");

        // The file can be read again and the disk works, yet the write must still be refused where
        // the file stayed, or "{precious}" would be lost.
        disk.unreadable.clear();
        EXPECT_EQ(game.Write("{new}"), canBeMoved);
        // The new text is not lost to the running game even where it cannot be written.
        EXPECT_EQ(game.Load(), "{new}");
        EXPECT_EQ(game.service.Flush(), canBeMoved);
        EXPECT_EQ(disk.files[canBeMoved ? path + ".damaged-1" : path], "{precious}");
        EXPECT_THAT(notes.heard,
                    testing::ElementsAre(canBeMoved ? path + ".damaged-1 replaced" : "kept " + path + " replaced"))
            << "told once, and why";
    }
}

// Another copy may have started while this one could not make its lock, and written since.
TEST_F(FileServiceTest, WritesNothingBeforeItHoldsTheFolderAndNothingAtAllOnceAnotherDoes)
{
    const std::string lock = game.service.PathOf("key", "lock");
    for (const LockHolder later : {LockHolder::This, LockHolder::Another}) {
        const bool isOurs = later == LockHolder::This;
        SCOPED_TRACE(isOurs ? "ours" : "another's");
        MemoryFiles disk;
        disk.lockHolder = LockHolder::Nobody;
        Game game(disk);
        Notes notes;
        game.service.Listen(notes);
        int toldWritable = 0;
        game.service.WhenWritable([&] { ++toldWritable; });
        // The claim succeeds although the lock could not be made yet, so the game can go on. It is
        // the writes that have to wait.
        ASSERT_TRUE(game.service.Claim("key"));
        EXPECT_FALSE(game.Write("{first}"));

        disk.lockHolder = later;
        // Two seconds give the service time to try for the lock again. It then either writes the
        // waiting text or learns that another copy has the folder and gives up.
        for (int frame = 0; frame < 2 * kTicksPerSecond; ++frame)
            game.service.EndFrame();
        EXPECT_EQ(game.service.Flush(), isOurs);
        EXPECT_EQ(disk.files.contains(path), isOurs);
        // Called once when the lock is ours, however many frames follow, and not at all when it is
        // another's.
        EXPECT_EQ(toldWritable, isOurs ? 1 : 0);
        EXPECT_THAT(notes.heard, testing::ElementsAre("fails " + path, isOurs ? "works" : "held elsewhere " + lock));
    }
}

// A claim that waited for its lock takes it within a second, though nothing waits to be written.
TEST_F(FileServiceTest, TriesForTheLockEverySecond)
{
    disk.lockHolder = LockHolder::Nobody;
    int toldWritable = 0;
    game.service.WhenWritable([&] { ++toldWritable; });
    ASSERT_TRUE(game.service.Claim("key"));
    disk.lockHolder = LockHolder::This;
    for (int frame = 0; frame < kTicksPerSecond; ++frame)
        game.service.EndFrame();
    EXPECT_EQ(toldWritable, 1);
    // Getting the lock must not create a save on its own.
    EXPECT_TRUE(disk.files.empty());
}

// The folder may be removed with its lock, and another copy may lock the one that is made again.
TEST_F(FileServiceTest, TakesTheLockAgainBeforeEachWriteAndWritesNothingOnceAnotherHasIt)
{
    Notes notes;
    game.service.Listen(notes);
    ASSERT_TRUE(game.service.Claim("key"));
    ASSERT_TRUE(game.Write("{first}"));
    // From here on the lock belongs to another copy. Both writes below are refused, but only one
    // note is heard.
    disk.lockHolder = LockHolder::Another;
    game.Write("{second}");
    game.Write("{third}");
    EXPECT_EQ(disk.files[path], "{first}");
    EXPECT_THAT(notes.heard, testing::ElementsAre("held elsewhere " + game.service.PathOf("key", "lock")));
}

// Its own writes, in the background too, and a file that went away are no other hand's. What another hand put in place
// of the save or its backup stays, and so does the other file, for nothing more is written.
TEST_F(FileServiceTest, WritesNothingMoreOnceAnotherHandWroteTheSaveOrItsBackup)
{
    for (const bool inTheBackground : {false, true})
        for (const std::string& changed : {path, path + ".bak"}) {
            SCOPED_TRACE(fmt::format("{} {}", changed, inTheBackground ? "in the background" : "at once"));
            MemoryFiles disk;
            disk.files = {{path, "{loaded}"}};
            Game game(disk);
            Notes notes;
            game.service.Listen(notes);
            if (inTheBackground)
                game.service.WriteInBackground();
            ASSERT_EQ(game.Load(), "{loaded}");
            // Five writes of its own come first, so the service must recognise what it wrote
            // itself, also when that happened in the background.
            for (int frame = 0; frame < 5; ++frame) {
                game.Save(fmt::format("{{{}}}", frame));
                game.service.EndFrame();
            }
            ASSERT_TRUE(game.service.Flush());
            // Files that vanish are not another's work, so writing goes on. It takes two writes to
            // have both files again: "{mine}" in place and "{after it went}" as its backup.
            disk.files.clear();
            ASSERT_TRUE(game.Write("{after it went}"));
            ASSERT_TRUE(game.Write("{mine}"));

            disk.files[changed] = "{another's}";
            // The whole disk is compared later, so a file moved aside or a new backup would be
            // noticed as well as an overwritten save.
            const std::map<std::string, std::string> before = disk.files;
            EXPECT_FALSE(game.Write("{lost}"));
            game.Save("{lost too}");
            for (int frame = 0; frame < 2 * kTicksPerSecond; ++frame)
                game.service.EndFrame();
            EXPECT_FALSE(game.service.Flush());
            EXPECT_EQ(disk.files, before);
            EXPECT_THAT(notes.heard, testing::ElementsAre("changed elsewhere " + changed));
        }
}

// Where nothing may be written yet, a text that the file holds already is no write that failed; another one is.
TEST_F(FileServiceTest, AWaitingTextThatTheFileHoldsIsNoFailure)
{
    Notes notes;
    game.service.Listen(notes);
    disk.files = {{path, "{same}"}};
    disk.lockHolder = LockHolder::Nobody;
    ASSERT_TRUE(game.service.Claim("key"));
    ASSERT_EQ(game.Load(), "{same}");
    // True although nothing may be written, because the file already holds this text and so
    // nothing is left to do.
    EXPECT_TRUE(game.Write("{same}"));
    EXPECT_TRUE(notes.heard.empty());

    EXPECT_FALSE(game.Write("{other}"));
    EXPECT_THAT(notes.heard, testing::ElementsAre("fails " + path));
}

// A crash after a save that could not be read was moved aside, and before what stands in for it was written, leaves
// only its backup. A first start never writes its defaults over a sound one.
TEST_F(FileServiceTest, AMissingSaveGivesWayToItsSoundBackup)
{
    const std::string backup = path + ".bak";
    const struct {
        const char* name;
        std::map<std::string, std::string> files;
        // Has an earlier run load the disk while the save cannot be read, and end before it writes
        // anything.
        bool aRunDiedSettingItAside;
        std::string loaded;
        std::vector<std::string> heard;
        // What must lie beside the new save after one write. A sound backup stays as it was, since
        // there was no file in place to take over from it.
        std::map<std::string, std::string> afterAWrite;
    } kRows[]{
        {"missing", {{backup, "{old}"}}, false, "{old}", {"missing " + path + " replaced"}, {{backup, "{old}"}}},
        {"moved aside by a run that died",
         {{path, "{precious}"}, {backup, "{old}"}},
         true,
         "{old}",
         {"missing " + path + " replaced"},
         {{backup, "{old}"}, {path + ".damaged-1", "{precious}"}}},
        {"missing with a torn backup",
         {{backup, "{torn"}},
         false,
         "",
         {backup + ".damaged-1 defaults"},
         {{backup + ".damaged-1", "{torn"}}},
        {"missing with an empty backup", {{backup, ""}}, false, "", {}, {{backup + ".damaged-1", ""}}},
        {"never there", {}, false, "", {}, {}},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.name);
        MemoryFiles disk;
        disk.files = row.files;
        if (row.aRunDiedSettingItAside) {
            disk.unreadable = {path};
            // This run lives for one statement: it moves the save aside, and the backup is all
            // that the next run finds.
            Game(disk).Load();
            disk.unreadable.clear();
        }
        Game game(disk);
        Notes notes;
        game.service.Listen(notes);
        EXPECT_EQ(game.Load(), row.loaded);
        // An empty backup is passed over without a note, while a torn one is reported. Both are
        // still kept under another name.
        EXPECT_EQ(notes.heard, row.heard);
        ASSERT_TRUE(game.Write("{new}"));
        EXPECT_EQ(disk.files[path], "{new}");
        for (const auto& [kept, text] : row.afterAWrite)
            EXPECT_EQ(disk.files[kept], text) << kept;
    }
}

TEST_F(FileServiceTest, AFileThatCannotBeSetAsideIsNeverOverwritten)
{
    disk.files = {{path, "{torn"}};
    // Only the attempt to move the torn file fails. The disk works again by the time of the write,
    // which must be refused all the same.
    disk.failFrom = disk.failTo = 1;
    game.Load();
    EXPECT_FALSE(game.Write("{new}"));
    EXPECT_EQ(disk.files[path], "{torn");
}

// The search for a free name ends, however many are taken.
TEST_F(FileServiceTest, AFileWithNoFreeNameBesideItStaysInPlace)
{
    disk.files = {{path, "{torn"}, {path + ".bak", "{old}"}};
    // With the numbers 1 to 1000 taken, the file can only stay in place if the search gives up by
    // then; a longer one would find 1001 free.
    for (int number = 1; number <= 1000; ++number)
        disk.files[fmt::format("{}.damaged-{}", path, number)] = "{earlier";
    Notes notes;
    game.service.Listen(notes);
    EXPECT_EQ(game.Load(), "{old}");
    EXPECT_THAT(notes.heard, testing::ElementsAre("kept " + path + " replaced"));
    EXPECT_FALSE(game.Write("{new}"));
    EXPECT_EQ(disk.files[path], "{torn");
}

TEST_F(FileServiceTest, AFileThatVanishesInMidGameIsWrittenAgain)
{
    game.Write("{progress}");
    disk.files.clear();
    // No new text is saved after the files have gone, so it is the text in memory that comes back,
    // first to the game and then to the disk.
    EXPECT_EQ(game.Load(), "{progress}");
    game.service.EndFrame();
    EXPECT_EQ(disk.files[path], "{progress}");
}

} // namespace
} // namespace hg
