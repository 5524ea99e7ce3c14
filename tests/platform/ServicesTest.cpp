/*
 * Runs the platform layer against real things: a loopback HTTP server, files, pipes and locks on
 * the disk, SDL's audio drivers, and the log with its rotation. The web tests post through
 * CurlHttp, wait, then deliver, as callbacks run only on delivery. The file and lock tests work in
 * the test's data folder, and turn to the shell or a child process for states that one process
 * cannot bring about alone. The pacing test needs none of this; it feeds frame times in and counts
 * ticks.
 */
#include "engine/Log.h"
#include "platform/CurlHttp.h"
#include "platform/DiskFiles.h"
#include "platform/LogFile.h"
#include "platform/Mixer.h"
#include "platform/Pacer.h"
#include "playtest/ChildProcess.h"
#include "playtest/Permissions.h"
#include "support/GameTest.h"
#include "support/Shell.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <filesystem>
#include <thread>

namespace hg {
namespace {

using namespace std::chrono_literals;

// The members' order matters: the destructor stops the server, which lets the listener's loop
// return, and then `listener`, declared last, is joined first, while the server it uses still
// exists.
class Web : public testing::Test {
protected:
    Web()
    {
        using httplib::Request, httplib::Response;
        server.Post("/echo", [](const Request& request, Response& response) { response.body = request.body; });
        server.Post("/moved", [](const Request&, Response& response) { response.set_redirect("/echo", 307); });
        server.Post("/slow", [](const Request&, Response&) { std::this_thread::sleep_for(600ms); });
        // One byte past the limit, the smallest body that must be refused.
        server.Post("/huge", [](const Request&, Response& response) {
            response.body.assign(CurlHttp::kLargestAnswer + 1, 'x');
        });
        // Binding comes before the thread starts, so the port the system picked is known to every
        // test, and tests running side by side do not compete for one.
        root = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread([this] { server.listen_after_bind(); });
        // A stop() that comes before the server runs may be lost, and joining the listener could
        // then wait for good.
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~Web() override { server.stop(); }

    static HttpAnswer Ask(const std::string& url, double timeout = 10)
    {
        CurlHttp http(timeout);
        // No answer has the status -1, so a callback that never ran cannot pass for a failed
        // request, whose status is nullopt.
        HttpAnswer answer{.status = -1};
        http.Post(url, "{}", [&](HttpAnswer given) { answer = std::move(given); });
        http.WaitForAnswers();
        // The callback writes to the local `answer`, so it has to run before this function
        // returns.
        http.Deliver();
        return answer;
    }

    httplib::Server server;
    std::string root;
    std::jthread listener;
};

TEST_F(Web, AnswersOnceOnTheCallersThreadAndOnlyWhenDelivering)
{
    CurlHttp http;
    std::vector<std::string> bodies;
    http.Post(root + "/echo", "蜜", [&, caller = std::this_thread::get_id()](const HttpAnswer& first) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        bodies.push_back(first.body);
        // Posts from inside a callback, so Deliver must cope with a request that is added while it
        // hands out answers.
        http.Post(root + "/echo", "again", [&](const HttpAnswer& second) { bodies.push_back(second.body); });
    });
    http.WaitForAnswers();
    EXPECT_TRUE(bodies.empty());
    // The first round delivers "蜜" and posts again, the second delivers "again", and the third
    // would show an answer that is delivered twice.
    for (int round = 0; round < 3; ++round) {
        http.Deliver();
        http.WaitForAnswers();
    }
    EXPECT_EQ(bodies, (std::vector<std::string>{"蜜", "again"}));
}

TEST_F(Web, FollowsNoRedirectAndGivesUpOnWhatIsSlowHugeOrNotHttp)
{
    // A 307 keeps method and body, so a client that followed it would return the echo's 200
    // instead.
    EXPECT_EQ(Ask(root + "/moved").status, 307);
    EXPECT_EQ(Ask(root + "/slow", 0.1).status, std::nullopt);
    EXPECT_EQ(Ask(root + "/huge").status, std::nullopt);
    EXPECT_EQ(Ask("file://" HONEYGUARD_SOURCE_DIR "/README.md").status, std::nullopt);
}

using Platform = GameTest;

TEST_F(Platform, FilesTellMissingFromUnreadableAndReportFailedWrites)
{
    DiskFiles files;
    const std::string folder = DataDir() + "/a/b";
    // Write does not make missing folders; MakeFolder has to come first, and makes both levels at
    // once.
    EXPECT_FALSE(files.Write(folder + "/new", "text"));
    ASSERT_TRUE(files.MakeFolder(folder) && files.Write(folder + "/new", "text"));
    ASSERT_TRUE(files.Rename(folder + "/new", folder + "/file"));
    EXPECT_EQ(files.Read(folder + "/file", 3).bytes, "tex");
    EXPECT_EQ(files.Read(folder + "/new").status, FileContent::Status::Missing);
    EXPECT_EQ(files.Read(folder).status, FileContent::Status::Unreadable);
    // On Linux, /dev/full can be opened, but each write to it fails for want of space.
    EXPECT_FALSE(DiskFiles(DiskFiles::Sync::No).Write("/dev/full", "text"));
}

// A pipe by the name would hold a read or a write up until something came to its other end.
TEST_F(Platform, WhatIsNotAPlainFileIsUnreadableAndNeverWaitedFor)
{
    DiskFiles files;
    const std::string folder = DataDir();
    // The link named loop points to itself, so following it never reaches a file.
    ASSERT_EQ(Shell(fmt::format("cd '{}' && mkfifo pipe && mkdir folder && ln -s loop loop", folder)).status, 0);
    for (const char* name : {"pipe", "folder", "loop"})
        EXPECT_EQ(files.Read(folder + "/" + name).status, FileContent::Status::Unreadable) << name;
    EXPECT_FALSE(files.Write(folder + "/pipe", "text"));
}

// Where the name cannot even be looked up, nobody knows whether a file stands there; the game tells the player why.
TEST_F(Platform, FilesTellANameThatCannotBeLookedUpAndWhy)
{
    using enum FileContent::Status;
    using Cause = FileContent::Cause;
    DiskFiles files;
    const std::string folder = DataDir();
    // Mode 644 takes the search bit from the folder: its own name can still be looked up, but no
    // name inside it.
    ASSERT_EQ(Shell(fmt::format("cd '{}' && mkdir closed && touch closed/file && chmod 644 closed && ln -s loop loop "
                                "&& touch plain",
                                folder))
                  .status,
              0);
    // Permission bits do not hold root back, and the Forbidden row depends on them.
    HeedPermissions();
    // 300 letters exceed the 255 bytes that Linux file systems commonly allow a name. Below a
    // plain file nothing can stand, so that row is surely Missing rather than OutOfReach.
    const struct {
        std::string name;
        FileContent::Status status;
        Cause cause;
    } kRows[]{
        {"closed/file", OutOfReach, Cause::Forbidden},
        {"loop/file", OutOfReach, Cause::LinkLoop},
        {std::string(300, 'x') + "/file", OutOfReach, Cause::TooLong},
        {"loop", Unreadable, Cause::LinkLoop},
        {"plain/file", Missing, Cause::None},
        {"closed", Unreadable, Cause::None},
    };
    for (const auto& row : kRows) {
        const FileContent content = files.Read(folder + "/" + row.name);
        EXPECT_EQ(content.status, row.status) << row.name;
        EXPECT_EQ(content.cause, row.cause) << row.name;
    }
    // With the search bit back, the folder's content can be removed again.
    Shell(fmt::format("chmod 755 '{}/closed'", folder));
}

TEST_F(Platform, ALockKeepsOnlyOtherProcessesOut)
{
    DiskFiles files;
    const std::string lock = DataDir() + "/lock";
    const auto anotherGets = [&](LockHolder holder) {
        return ChildProcess([&] { return files.Lock(lock) == holder; }).Succeeds();
    };
    // The first child's lock ends with the child, which leaves it free for this process.
    EXPECT_TRUE(anotherGets(LockHolder::This));
    EXPECT_EQ(files.Lock(lock), LockHolder::This);
    EXPECT_EQ(files.Lock(lock), LockHolder::This);
    EXPECT_TRUE(anotherGets(LockHolder::Another));
    EXPECT_EQ(files.Lock(lock + "/lock"), LockHolder::Nobody) << "in a folder that cannot be";

    // The game takes it again before each write: that holds one file open, and makes a removed lock afresh.
    const auto openFiles = [] {
        // The iterator's own descriptor is counted too, but in both counts, so they stay
        // comparable.
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                             std::filesystem::directory_iterator());
    };
    const auto before = openFiles();
    for (int write = 0; write < 50; ++write)
        files.Lock(lock);
    EXPECT_EQ(openFiles(), before);
    ASSERT_TRUE(files.Remove(lock));
    EXPECT_EQ(files.Lock(lock), LockHolder::This);
    EXPECT_TRUE(anotherGets(LockHolder::Another)) << "the lock is held on the file made afresh";
}

TEST_F(Platform, PlaysTheDesktopsSoundForAPhonesAndIsSilentWithoutADevice)
{
    StartBlank();
    // SDL cannot start audio with a driver it does not know, while "dummy" opens without any
    // device.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_EQ(OpenMixer(), nullptr);

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto mixer = OpenMixer();
    ASSERT_NE(mixer, nullptr);
    mixer->PlayMusic("res/sound/ios/pwg.caf", true);
    mixer->StopEffect(mixer->PlayEffect("res/sound/android/lingjiang.ogg"));
    ExpectError("absent.wav");
    mixer->PlayEffect("absent.wav");
}

TEST_F(Platform, TheLogFileTakesWhatCameBeforeItKeepsTheRunBeforeAndStaysBounded)
{
    DiskFiles files;
    const std::string path = DataDir() + "/honeyguard.log";
    const auto sizeOf = [&](const std::string& file) { return files.Read(file).bytes.size(); };
    ASSERT_TRUE(files.Write(path, "the run before\n"));
    LogFile log(false);
    Log::Info("before the file");
    log.Open(path);
    EXPECT_EQ(files.Read(path + ".1").bytes, "the run before\n");
    EXPECT_EQ(files.Read(path).bytes, "before the file\n");

    const std::string line(999, 'x');
    // Each line takes 1000 bytes with its newline, so the loop writes about 2.5 times the limit:
    // two files fill up and are moved aside in turn, and the current one is left about half full.
    for (std::size_t i = 0; i < 5 * LogFile::kLimit / line.size() / 2; ++i)
        Log::Info("{}", line);
    EXPECT_THAT(sizeOf(path), testing::AllOf(testing::Gt(LogFile::kLimit / 3), testing::Lt(LogFile::kLimit * 2 / 3)));
    EXPECT_THAT(sizeOf(path + ".1"),
                testing::AllOf(testing::Gt(LogFile::kLimit - line.size()), testing::Le(LogFile::kLimit)));

    // One entry of twice the limit is cut to fit, and its newline counts towards the limit.
    Log::Info("{}", std::string(2 * LogFile::kLimit, 'y'));
    EXPECT_EQ(sizeOf(path), LogFile::kLimit);
    EXPECT_THAT(files.Read(path).bytes, testing::AllOf(testing::StartsWith("yyy"), testing::EndsWith("yyy\n")));
}

TEST(Pacing, GivesSixtyTicksASecondAtAnyFrameRateAndDropsAStall)
{
    // Ten seconds at each rate should give 600 ticks, give or take one for rounding. At 20 frames
    // a second that takes three ticks a frame; at 144 many frames get none.
    for (const int framesPerSecond : {20, 50, 60, 75, 144}) {
        Pacer pacer;
        int ticks = 0;
        for (int frame = 0; frame < 10 * framesPerSecond; ++frame)
            ticks += pacer.Advance(1.0 / framesPerSecond);
        EXPECT_NEAR(ticks, 600, 1) << framesPerSecond;
        EXPECT_EQ(pacer.Advance(3600), Pacer::kMostTicksPerFrame);
        // A frame of no length gets no tick, so what the hour's stall had left over was dropped,
        // not saved up.
        EXPECT_EQ(pacer.Advance(0), 0);
    }
}

} // namespace
} // namespace hg
