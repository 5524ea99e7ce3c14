/*
 * Starts the game on fresh, damaged and shared saves, and with hosts that fail or hold private
 * ids, then checks the record, the log and the files left behind. Where two runs meet on one save,
 * one plays in a child process and reports through its result alone.
 */
#include "Startup.h"

#include "Record.h"
#include "engine/Director.h"
#include "engine/Services.h"
#include "host/Host.h"
#include "playtest/ChildProcess.h"
#include "support/GameTest.h"

#include <unistd.h>

namespace hg {
namespace {

using Startup = GameTest;

TEST_F(Startup, GrantsTheFirstGiftsOnce)
{
    // The child never quits, so it ends as if killed right after its first start. Were the gifts
    // granted again on top of saved ones, Food would read 4000 instead of 2000.
    EarlierRun([&] { Start(); });
    Start();
    const Json counts = Do("record")["counts"];
    for (auto [item, count] :
         {std::pair{"Food", 2000}, {"Tili", 5}, {"Honey", 1}, {"RestartNumber", 1}, {"LevelBuff1", 1}})
        EXPECT_EQ(counts[item], Json(count)) << item;
}

TEST_F(Startup, AnOrderlyExitSavesWhatTheLeavingSceneChanged)
{
    EarlierRun([&] {
        Start();
        // The change is made while Quit takes the scene down, so 1234 survives only if the save is
        // written after that.
        RunningScene()->OnExit([] { Record::GetInstance().SetGamleTime(1234); });
        EXPECT_TRUE(Quit());
    });
    Start();
    EXPECT_EQ(Record::GetInstance().GetGamleTime(), 1234);
}

TEST_F(Startup, ASecondCopyOnTheSameSaveIsRefused)
{
    DataDir();
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    const ChildProcess second([&] {
        // While the child held its own copy of the write end open, the read below would never see
        // the end of the pipe.
        close(gate[1]);
        char none;
        // Returns 0 once the parent closes its end, after its own Start, so the second copy finds
        // the save already taken.
        EXPECT_EQ(read(gate[0], &none, 1), 0);
        EXPECT_THROW(Start(), PlaytestError);
        return Logged("another copy") && !HasFailure();
    });
    Start();
    close(gate[1]);
    EXPECT_TRUE(second.Succeeds());
}

TEST_F(Startup, AnErrorBeforeTheFirstSceneFailsAndSavesNothing)
{
    struct BrokenHost final : Host {
        EPlatform Platform() const override { return EPlatform::Android; }
        HostReply Call(const HostCall& call) override
        {
            if (call.method == "GetMediaCode")
                throw std::runtime_error("broken %s {}");
            return {};
        }
    };
    options.settings.host = std::make_shared<BrokenHost>();
    // Announced before Start, since errors are judged as they are logged. A message used as a
    // format string would not keep its %s and {}.
    ExpectError("SCRIPT ERROR: broken %s {}");
    EXPECT_THROW(Start(), PlaytestError);
    ShutDownGame();
    EXPECT_THROW(Do("record"), PlaytestError);
}

TEST_F(Startup, OnAPhoneAppliesTheHostsTextsAndKeepsItsIdsOutOfTheLogs)
{
    options.phone = true;
    // The first three parts must show as *** in the recorded calls, while the fourth stays
    // readable with its %n{} intact.
    options.deviceInfo = "imei-71^imsi-72^mac-73^Korvi%n{}";
    options.control = "our^1^0";
    Start();

    const Json calls = Do("host")["calls"];
    EXPECT_EQ(calls[0]["method"], Json("GetDeviceInfor"));
    EXPECT_EQ(calls[1]["values"], Json::Array({"***^***^***^Korvi%n{}"}));
    EXPECT_EQ(calls[2]["method"], Json("GetMediaCode"));
    EXPECT_EQ(Do("record")["record"]["m_IsDropGift"], Json(0));
    EXPECT_EQ(Record::GetInstance().GetKey(), "imei-71");
    for (const char* id : {"imei-71", "imsi-72", "mac-73"})
        EXPECT_FALSE(Logged(id) || calls.Dump().find(id) != std::string::npos) << id;
}

struct Damage {
    std::string name;
    std::string text;
    bool isObject = false; // mended in place, not set aside
};

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

struct DamagedSave : GameTest, testing::WithParamInterface<Damage> {};

TEST_P(DamagedSave, StartsTheGameAndIsKept)
{
    StartWithSave(GetParam().text);
    const Json answer = Do("record");
    EXPECT_EQ(answer["record"]["m_AlreadyLogin"], Json(1));
    EXPECT_GE(answer["counts"]["Food"].AsInt(), 2000);
    EXPECT_EQ(Logged("is damaged"), !GetParam().isObject);
    const std::string kept = answer["file"].AsString() + (GetParam().isObject ? ".bak" : ".damaged-1");
    // EXPECT_EQ would print both texts on a mismatch, up to 40 MiB each.
    EXPECT_TRUE(GetServices().files->Read(kept).bytes == GetParam().text);
    if (!GetParam().isObject)
        CloseDialog("record.dat.damaged-1");
    Wait(2);
    EXPECT_FALSE(IsShown("DialogBox"));
}

// The flag follows the expected treatment, not the syntax: DeepNesting and TooLarge are written as
// objects too, yet are set aside as .damaged-1, while BeyondDouble, whose 1e999 exceeds a double's
// range, is mended and kept as .bak.
INSTANTIATE_TEST_SUITE_P(
    Each, DamagedSave,
    testing::Values(
        Damage{"CutShort", R"({"m_AlreadyLogin": 1, "m_NumData": {"da)"}, Damage{"Blank", " "},
        Damage{"Zeros", std::string(4096, '\0')}, Damage{"NoObject", "[1, 2]"},
        Damage{"BadUtf8", "{\"m_Tutorial\": [\"\xff\xc0\"]}"},
        Damage{"BeyondDouble", R"({"m_IsDelTili": 1e999})", true},
        Damage{"DeepNesting", "{\"a\":" + std::string(200'000, '[') + std::string(200'000, ']') + "}"},
        Damage{"TooLarge", R"({"m_AlreadyLogin": 1, "pad": ")" + std::string(40 << 20, ' ') + R"("})"},
        Damage{"WrongTypes", R"({"m_Chapters": {}, "m_NumData": [], "m_Hero": 3, "m_Tree": "oak", "m_Tili": null,
            "m_Register": {"registerDay": 5}, "m_AchievementData": {"daySelect": [], "achievement": {"collect_05": 1}}})",
               true},
        Damage{"HugeNumbers",
               R"({"m_NumData": {"data3": 1e300, "data4": 18446744073709551615, "data7": -1e300, "data8": 0},
            "m_SkillData": {"Bear1": 1e18}, "m_Tili": {"m_NoDelTili": 9223372036854775807, "m_TiliChangeTime": -1e18},
            "m_AchievementData": {"preData": 1e18}, "m_Register": {"numberDay": 4294967296}})",
               true}),
    [](const auto& row) { return row.param.name; });

} // namespace
} // namespace hg
