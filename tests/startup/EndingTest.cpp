// The real game, asked by a signal to end.
#include "platform/DiskFiles.h"
#include "support/GameTest.h"
#include "support/Shell.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace hg {
namespace {

constexpr int kPatienceSeconds = 30;
constexpr const char* kNoScreen = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy";

using Ending = GameTest;

// At any moment, even before its first frame and on a save that it cannot reach, it ends by itself: through its own
// end, which tells whether the progress was saved. A game that swallowed the signal is killed at last.
TEST_F(Ending, ASignalEndsTheGameByItselfAtAnyMoment)
{
    ASSERT_EQ(Shell(fmt::format("ln -s loop '{}/loop'", DataDir())).status, 0);
    const struct {
        const char* dataDir;
        const char* after;
        int status;
    } kRows[]{
        {"/saves", "0.2", 0},
        {"/saves", "3", 0},
        {"/loop", "0.2", 1},
        {"/loop", "3", 1},
    };
    for (const auto& row : kRows) {
        const ShellResult ended = Shell(fmt::format("timeout -s KILL {} env {} ./honeyguard --data-dir '{}{}' "
                                                    ">/dev/null 2>&1 & sleep {}; kill -TERM $!; wait $!",
                                                    kPatienceSeconds, kNoScreen, DataDir(), row.dataDir, row.after));
        EXPECT_EQ(ended.status, row.status) << row.dataDir << " after " << row.after << " s";
    }
}

} // namespace
} // namespace hg
