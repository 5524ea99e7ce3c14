// The save against the real machine: a killed process, a full disk, a folder that may not be written.
#include "Ui/shop/ShopUI.h"
#include "core/FileService.h"
#include "engine/Random.h"
#include "platform/DiskFiles.h"
#include "playtest/ChildProcess.h"
#include "playtest/Permissions.h"
#include "record/SaveLayout.h"
#include "shop/ShopFixture.h"
#include "support/Shell.h"

#include <fmt/core.h>

#include <sched.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <utility>

namespace hg {
namespace {

using enum ESaveNumType;

// Far more than the tests can spend, so no purchase fails for want of money.
constexpr int64_t kFortune = 100'000'000;

int64_t Held(ESaveNumType kind)
{
    return Record::GetInstance().GetData(kind);
}

class SaveSafety : public ShopFixture {
protected:
    // A rich player, who has none of the goods that these tests buy.
    void LeaveASave()
    {
        // The save is made in a run of its own that quits properly, so the tests begin with a
        // complete file.
        EarlierRun([&] {
            Start();
            for (const auto kind : {Food, Diamond, Honey, Relive})
                Give(kind, kind == Food || kind == Diamond ? kFortune : 0);
            Give(LevelBuff1, 0);
            Quit();
        });
    }

    void OpenShop()
    {
        ShopUI_Open(EShopTab::Items);
        Wait(kEntrance);
    }

    static int64_t GoodsHeld() { return Held(Honey) + Held(Relive) + Held(LevelBuff1); }

    // What was spent, at the shop's prices, plus what is left must be the fortune. With 2 honey
    // and 1 relive the diamonds are down by 400, and 2 times 100 plus 200 makes up for it. A price
    // without its goods gives too little, goods without their price too much.
    static bool BooksBalance()
    {
        return Held(Diamond) + 100 * Held(Honey) + 200 * Held(Relive) == kFortune &&
               Held(Food) + 400 * Held(LevelBuff1) == kFortune;
    }

    // Looks in whichever subfolder the save lies. A missing file reads as empty text, not as a
    // failure.
    std::string OnDisk(std::string_view name = kSaveFileName)
    {
        return Shell(fmt::format("cat '{}'/*/{} 2>/dev/null", DataDir(), name)).output;
    }

    // While the disk refuses, the game sells as ever and leaves the old files alone; afterwards it catches up. The
    // player is told once of each.
    void PlayThroughTrouble(const std::function<void()>& endTrouble)
    {
        // Both files are read before the game starts, as they are what must be found unchanged
        // later.
        const std::string save = OnDisk();
        const std::string backup = OnDisk("record.dat.bak");
        Start();
        OpenShop();
        EXPECT_EQ(Buy("Buy1"), (Counts{{Diamond, -100}, {Honey, 1}}));
        DismissReward();
        CloseDialog("进度没有保存");
        Wait(3);
        EXPECT_EQ(Buy("Buy2"), (Counts{{Diamond, -200}, {Relive, 1}}));
        EXPECT_TRUE(Logged("could not write"));
        EXPECT_EQ(OnDisk(), save);
        EXPECT_EQ(OnDisk("record.dat.bak"), backup);
        DismissReward();
        // The second failed save must pass without another dialog.
        EXPECT_FALSE(IsShown("DialogBox"));

        endTrouble();
        Wait(1.5);
        // Both purchases, 100 and 200, were made while writing failed, so this shows that the
        // later save holds them all.
        EXPECT_EQ(Do("record")["counts"]["Diamond"], kFortune - 300);
        EXPECT_EQ(Do("record")["counts"]["Relive"], 1);
        CloseDialog("进度保存好了");
    }
};

// Takes its time over a file, so that many kills find one half written.
class SlowDisk : public DiskFiles {
public:
    SlowDisk() : DiskFiles(Sync::No) {}

    bool Create(const std::string& path, std::string_view bytes) override
    {
        // Half the bytes go out first, and for two milliseconds the file stays like that. A kill
        // in this gap leaves a torn file, which would be rare at full speed.
        DiskFiles::Create(path, bytes.substr(0, bytes.size() / 2));
        usleep(2000);
        return DiskFiles::Write(path, bytes);
    }
};

// In memory that the test shares with its children.
struct Witness {
    // Starting lasts until the shop is open. FoundDamage is set when buyForever returns, which it
    // does just when the save did not load whole.
    enum State { Starting, Buying, FoundDamage };
    std::atomic<State> state;
    // The least number of goods that the next start must find.
    std::atomic<int64_t> goodsSafe;
};

TEST_F(SaveSafety, AKilledGameNeverLeavesAPriceWithoutItsGoods)
{
    constexpr int kKills = 200;
    LeaveASave();
    auto& witness =
        *new (mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Witness;
    const auto startsWhole = [&] {
        Start();
        return BooksBalance() && GoodsHeld() >= witness.goodsSafe && !Logged("damaged");
    };
    // The window writes in the background, where a kill may undo the last purchases, each with its price.
    const auto buyForever = [&](bool writesInBackground) {
        if (!startsWhole())
            return;
        // What was just loaded is on disk already, whichever way this run writes.
        witness.goodsSafe = GoodsHeld();
        SlowDisk disk;
        // The slow disk replaces the usual one after the start has been judged, and the record is
        // then loaded again through it.
        FileService::GetInstance().Open(disk, DataDir());
        if (writesInBackground)
            FileService::GetInstance().WriteInBackground();
        Record::GetInstance().Load();
        OpenShop();
        witness.state = Witness::Buying;
        // Seeding with the goods held makes the order of purchases change as they grow. The loop
        // has no end of its own; the kill ends it.
        for (RandomStream luck(GoodsHeld());; DismissReward()) {
            Buy(std::array{"Buy1", "Buy2", "Buy6"}[luck.Int(0, 2)]);
            // In the foreground a purchase is on disk once Buy returns. In the background that is
            // not certain, so the floor stays where loading put it.
            if (!writesInBackground)
                witness.goodsSafe = GoodsHeld();
        }
    };

    RandomStream luck(1);
    std::string temporary;
    int tornFiles = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        // Must be reset before the child exists, or the Buying left by the last one would end the
        // wait below at once.
        witness.state = Witness::Starting;
        const ChildProcess game([&] {
            buyForever(kill % 2 == 1);
            witness.state = Witness::FoundDamage;
            return false;
        });
        // Waits a minute at most, in steps of a millisecond, so a child that hangs fails the test
        // instead of blocking it.
        for (int waited = 0; witness.state == Witness::Starting && waited < 60'000; ++waited)
            usleep(1000);
        // Up to 40 ms of buying, so that the kills land at different points of a save.
        usleep(luck.Int(0, 40'000));
        ASSERT_TRUE(game.Kill() && witness.state == Witness::Buying) << "after " << kill << " kills:\n" << OnDisk();
        // A temporary file may outlast several kills. It is counted as torn only when it differs
        // from the one seen last time, is not empty and does not parse.
        const std::string before = std::exchange(temporary, OnDisk("record.dat.tmp"));
        tornFiles += temporary != before && !temporary.empty() && !Json::Parse(temporary);
    }
    // The file left by the last kill has no child after it, so the test process loads that one
    // itself.
    EXPECT_TRUE(startsWhole());
    // Otherwise the kills have missed what they are aimed at.
    EXPECT_GT(tornFiles, 0);
    EXPECT_GT(GoodsHeld(), 0);
    fmt::print("{} goods bought; {} kills left a half-written file\n", GoodsHeld(), tornFiles);
}

// The mount is this process's own, and ends with it.
bool MountSmallDisk(const std::string& folder)
{
    // A new mount namespace still shares mounts with the old one until they are made private, so
    // the second step must come before the third. It needs root, and any refusal gives false.
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("small", folder.c_str(), "tmpfs", 0, "size=64k") == 0;
}

void LimitFileSize(rlim_t bytes)
{
    // By default this signal ends a process that writes past the limit. Ignored, it lets the write
    // fail with an error, which is what the game is to deal with.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The soft limit may not go above the hard one. Passing RLIM_INFINITY therefore lifts it as
    // far as is allowed.
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(SaveSafety, AFullDiskLeavesTheGameRunningAndTheOldSaveWhole)
{
    // Mounted before the save is made, as a mount hides what the folder held.
    if (!MountSmallDisk(DataDir()))
        GTEST_SKIP() << "only root can mount a small disk; the next test stands in";
    LeaveASave();
    const std::string ballast = DataDir() + "/ballast";
    // A megabyte cannot fit on 64 KiB: the write has to fail, and it uses up the room on the way.
    ASSERT_FALSE(DiskFiles().Write(ballast, std::string(1 << 20, 'x')));
    PlayThroughTrouble([&] { DiskFiles().Remove(ballast); });
    EXPECT_TRUE(Quit());
    // Detaching works even while something still has a file open there.
    umount2(DataDir().c_str(), MNT_DETACH);
}

TEST_F(SaveSafety, AWriteCutShortLeavesTheGameRunningAndTheOldSaveWhole)
{
    LeaveASave();
    // Half the size of the present save, so a new one cannot be written to its end.
    LimitFileSize(OnDisk().size() / 2);
    PlayThroughTrouble([] { LimitFileSize(RLIM_INFINITY); });
}

TEST_F(SaveSafety, AReadOnlyFolderLeavesTheGameRunningAndTheOldSaveWhole)
{
    LeaveASave();
    // Root may write despite the permission bits, so this has to come before the folder is closed,
    // or the test would prove nothing there.
    HeedPermissions();
    Shell(fmt::format("chmod -R a-w '{}'", DataDir()));
    PlayThroughTrouble([&] { Shell(fmt::format("chmod -R u+w '{}'", DataDir())); });
}

} // namespace
} // namespace hg
