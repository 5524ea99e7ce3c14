// The host asks for the player's progress by name, and gets a call back.
#include "Campaign.h"
#include "Record.h"
#include "playtest/PhoneHost.h"
#include "startup/EntryPoints.h"
#include "support/GameTest.h"

namespace hg {
namespace {

using HostReports = GameTest;

TEST_F(HostReports, AnswerFromTheSaveInTheChosenMode)
{
    // Chosen before Start(), as the host that is cast to PhoneHost below has to be the phone's.
    options.phone = true;
    Start();
    Record& record = Record::GetInstance();
    record.AddHero("Bear3");
    record.AddSkillLvl("Bear3", 2);
    // Level 7 is left out, so the pass count of 7 tells the number of wins apart from the highest
    // level won, 8.
    for (const int level : {1, 2, 3, 4, 5, 6, 8})
        record.OnLevelWin(EDupType::Hard, ChapterOfLevel(level), level, 1, 60);
    // The wins were recorded for the hard mode only, so the answers depend on that mode being the
    // chosen one.
    g_Progress.Hard = EDupType::Hard;

    // What the player does not own is answered with 0, and so is a chapter text that is no number,
    // such as "%s".
    const struct {
        const char* entry;
        const char* text;
        const char* method;
        int value;
    } cases[] = {
        {"GameScene_GetHeroLvl", "Bear3", "SetHeroLvl", 3},      {"GameScene_GetHeroLvl", "Bear2", "SetHeroLvl", 0},
        {"GameScene_GetEquipLvl", "Equip4", "SetEquipLvl", 3},   {"GameScene_GetEquipLvl", "Equip3", "SetEquipLvl", 0},
        {"GameScene_GetPassCount", "", "SetPassCount", 7},       {"GameScene_GetTotalStar", "", "SetTotalStar", 162},
        {"GameScene_GetChapterType", "1", "SetChapterType", 1},  {"GameScene_GetChapterType", "2", "SetChapterType", 0},
        {"GameScene_GetChapterType", "%s", "SetChapterType", 0},
    };
    for (const auto& [entry, text, method, value] : cases) {
        ASSERT_TRUE(CallEntryPoint(entry, text));
        // The newest call is the answer to this entry. Its signature "(I)V" means one int taken
        // and nothing returned.
        const HostCall& call = dynamic_cast<PhoneHost&>(Host::Current()).Calls().back();
        EXPECT_EQ(call.className + "." + call.method + call.signature, std::string("HostActivity.") + method + "(I)V");
        EXPECT_EQ(call.values, std::vector<HostValue>{value}) << entry << " " << text;
    }
}

} // namespace
} // namespace hg
