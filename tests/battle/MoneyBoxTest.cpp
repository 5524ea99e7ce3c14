/*
 * Checks the money box, a tower that pays an income over time, sets interest aside and breaks into
 * money when sold. The fixture writes a changed copy of the tower table, and the tests then build
 * a box on that table and follow the player's money. Income and the sale are told apart by the
 * count of earned money.
 */
#include "battle/Arena.h"

#include "Ui/front/Progression.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace hg {
namespace {

constexpr TilePos kSite{3, 6};

// The game's own table gives no interest.
class MoneyBox : public Arena {
    void SetUp() override
    {
        std::stringstream text;
        text << std::ifstream(HONEYGUARD_SOURCE_DIR "/res/config/towers.json").rdbuf();
        Json towers = Json::Parse(text.str()).value();
        Json& box = towers.Slot("MoneyBox");
        box.Set("MoneyRound", Json::Array({0, 50, 0, 50, 50}));
        box.Set("MaxMoney", 100);
        box.Set("Power", 1.5);
        std::filesystem::create_directories(FixtureDir() + "/config");
        // The temporary stream closes at the end of this statement, so the whole table is on disk
        // before Arena::SetUp() runs.
        std::ofstream(FixtureDir() + "/config/towers.json") << towers.Dump();
        Arena::SetUp();
    }
};

TEST_F(MoneyBox, PaysUnearnedIncomeAndBreaksIntoEarnedMoney)
{
    g_selectLevelBuf = {true, true, false, false};
    Enter(R"("Towers": ["MoneyBox"])");
    Build("MoneyBox", kSite);
    const double money = Money();
    // The first payment is due at 5 seconds; the checks at 4.9 and 5.1 enclose it.
    Wait(4.9);
    EXPECT_EQ(Money(), money);
    Wait(0.2);
    EXPECT_DOUBLE_EQ(Money(), money + 12);
    EXPECT_EQ(Stat::GetInstance().m_GetMoney, 0);

    UseRing(kSite, "Button_Sell");
    // Unlike an ordinary tower's refund, this sale counts as earned: four fifths of the price and
    // 35 more.
    EXPECT_EQ(Stat::GetInstance().m_GetMoney, Tower_GetMoney("MoneyBox", 1) * 8 / 10 + 35);
    EXPECT_EQ(Battle().GetPhyProp(kSite), EPhy::Block);
}

TEST_F(MoneyBox, SetsInterestAsideUpToItsCapAndPaysNoneOfIt)
{
    Enter(R"("Towers": ["MoneyBox"])");
    Build("MoneyBox", kSite);
    const double money = Money();
    int wave = 0;
    // Wave 1 sets aside 50 * 1.5 = 75 and wave 2 adds nothing. Wave 3 would make 150 but stops at
    // the cap of 100, where wave 4 leaves it.
    for (const double savings : {75, 75, 100, 100}) {
        Tower_OnRoundChanged(*TowerAt(kSite), ++wave);
        EXPECT_EQ(TowerAt(kSite)->GetExtraArg(), savings) << wave;
    }
    EXPECT_EQ(Money(), money);
}

} // namespace
} // namespace hg
