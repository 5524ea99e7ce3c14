// Two copies of the real game on one save.
#include "platform/DiskFiles.h"
#include "support/GameTest.h"
#include "support/Shell.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace hg {
namespace {

using testing::HasSubstr;

constexpr int kPatienceSeconds = 60;
constexpr const char* kNoScreen = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy";

// The game in a window that nobody sees, whose terminal is read line by line. It is asked to end when this goes.
class Game {
public:
    explicit Game(const std::string& dataDir)
        : m_Pipe(popen(fmt::format("echo $$; exec env {} timeout {} '{}/../honeyguard' --data-dir '{}' 2>&1", kNoScreen,
                                   4 * kPatienceSeconds, ResourceFolder(), dataDir)
                           .c_str(),
                       "r")),
          m_Id(std::stoi(Line()))
    {
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game() { Stop(); }

    // False when the game ended first.
    bool Says(std::string_view part)
    {
        for (std::string line = Line(); !line.empty(); line = Line())
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    // True when it ends well.
    bool Stop() { return m_Pipe && kill(m_Id, SIGTERM) == 0 && pclose(std::exchange(m_Pipe, nullptr)) == 0; }

private:
    std::string Line()
    {
        std::string line;
        for (int byte; (byte = std::fgetc(m_Pipe)) != EOF && byte != '\n';)
            line += char(byte);
        return line;
    }

    FILE* m_Pipe;
    int m_Id;
};

bool Eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kPatienceSeconds);
    for (; std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(std::chrono::milliseconds(100)))
        if (condition())
            return true;
    return false;
}

using TwoCopies = GameTest;

// While a file stands where the saves' folder should be, the first copy can take no lock. Once the folder can be made,
// the first copy takes it before it writes, so that a second copy is refused, and its log is written after all.
TEST_F(TwoCopies, TheFirstTakesTheSaveOnceItsFolderCanBeWrittenAndTheSecondIsRefused)
{
    const std::string root = DataDir() + "/saves";
    ASSERT_TRUE(DiskFiles().Write(root, "in the way"));
    Game first(root);
    ASSERT_TRUE(first.Says("could not write"));

    ASSERT_TRUE(DiskFiles().Remove(root));
    const auto logOfFirst = [&] { return Shell(fmt::format("cat '{}'/*/honeyguard.log 2>/dev/null", root)).output; };
    ASSERT_TRUE(Eventually([&] { return !logOfFirst().empty(); }));
    const ShellResult second =
        Shell(fmt::format("{} timeout {} ./honeyguard --data-dir '{}' 2>&1", kNoScreen, kPatienceSeconds, root));
    EXPECT_EQ(second.status, 1);
    EXPECT_THAT(second.output, HasSubstr("already running"));

    EXPECT_THAT(logOfFirst(), HasSubstr("visible size 640 x 960")) << "a line from before the log could be opened";
    EXPECT_TRUE(first.Stop());
    EXPECT_THAT(Shell(fmt::format("cat '{}'/*/record.dat", root)).output, HasSubstr("m_AlreadyLogin"));
}

} // namespace
} // namespace hg
