/*
 * Checks how the saved record is tied to the running game: purchases reach the battle in play, the
 * host can ask for a hero's level, and saves with impossible numbers load within bounds. The
 * damaged values go in as raw save text, and the results are read back from the record, the screen
 * and the save's JSON.
 */
#include "Record.h"
#include "battle/BattleState.h"
#include "battle/Tower.h"
#include "core/Tower.h"
#include "support/GameTest.h"

#include <limits>

namespace hg {
namespace {

using Wiring = GameTest;

TEST_F(Wiring, WhatIsBoughtInABattleReachesThatBattle)
{
    Start();
    Do("level 1 2");
    // The additions below have to meet a battle that is already running, not be picked up at its
    // start.
    ASSERT_TRUE(WaitUntil([] { return g_GameStarted; }));
    Record& record = Record::GetInstance();

    record.AddData(ESaveNumType::Honey, 36, EDataGetType::Buy);
    record.AddSkillLvl("Bear1", 1);
    Tick();
    // The 36 bought join the one that a new game has, and a single frame is enough to show them.
    EXPECT_TRUE(Shows("37"));
    EXPECT_EQ(Tower_GetAnimalTower()->GetLevel(), 2);
}

TEST_F(Wiring, TheHostCanAskForTheProgress)
{
    options.phone = true;
    StartWithSave(R"({"m_Hero": {"Bear2": {"isUse": 1}}, "m_SkillData": {"Bear2": 4}})");
    const Json call = Do("host call GameScene_GetHeroLvl Bear2")["calls"].Items().back();
    EXPECT_EQ(call["method"], Json("SetHeroLvl"));
    EXPECT_EQ(call["values"], Json::Array({4}));
}

TEST_F(Wiring, ASaveBeyondItsBoundsLoadsWithinThemAndPlaysOn)
{
    // 1e30 cakes are cut to the cap of 999,999,999. The tree's level 3 has no life beside it and
    // is dropped, so the first purchase leads to level 2.
    StartWithSave(R"({"m_AlreadyLogin": 1, "m_NumData": {"data3": 1e30, "data4": 1e30}, "m_Tree": {"lvl": 3},
        "m_GlobalTutorial": ["WelCome", "HeroLvlUp", "UseLevelBuff", "TowerStrengthLevelUp", "TowerStrengthLevelUp2",
                             "MaxTowerStrengthLevel"]})");
    Wait(1.6);
    Tap("Button_Login");
    Wait(0.6);
    Press(Key::Back);
    Tap("Button_tree");
    Wait(0.6);
    EXPECT_EQ(TextOf("Panel_All/level"), "12") << "a level without its life is no level";
    EXPECT_EQ(TextOf("Panel_All/life"), "56");
    Tap("buy_first");
    const Json answer = Do("record");
    // The purchase takes its 500 from the capped amount, not from the 1e30 in the save.
    EXPECT_EQ(answer["counts"]["Food"], Json(999'999'999 - 500));
    EXPECT_EQ(answer["record"]["m_Tree"], Json::Object({{"lvl", 2}, {"life", 6}}));
}

TEST_F(Wiring, ANumberBeyondADoubleLoadsAtItsCapAndKeepsTheRestOfTheSave)
{
    // 1e400 is valid JSON but overflows a double. The other values must survive it; data3's 17500
    // is the stored form of 2500 cakes.
    StartWithSave(R"({"m_AlreadyLogin": 1, "m_NumData": {"data3": 17500, "data4": 0, "data5": 1e400, "data6": 0},
        "m_Tree": {"lvl": 3, "life": 7}, "m_SkillData": {"Bear2": 4}, "moss": [-1e400, "1e400"]})");
    EXPECT_EQ(Record::GetInstance().GetData(ESaveNumType::Diamond), 999'999'999);
    EXPECT_EQ(Record::GetInstance().GetData(ESaveNumType::Food), 2500);
    Wait(0.1);
    const Json answer = Do("record");
    EXPECT_EQ(answer["counts"]["Diamond"], Json(999'999'999));
    const Json& saved = answer["record"];
    EXPECT_EQ(saved["m_AlreadyLogin"], Json(1));
    EXPECT_EQ(saved["m_NumData"]["data3"], Json(17500));
    EXPECT_EQ(saved["m_Tree"], Json::Object({{"lvl", 3}, {"life", 7}}));
    EXPECT_EQ(saved["m_SkillData"]["Bear2"], Json(4));
    // JSON cannot write infinity, so the number becomes the lowest finite double. The quoted
    // "1e400" is a text and stays as it is, even under a key that the game does not know.
    EXPECT_EQ(saved["moss"], Json::Array({-std::numeric_limits<double>::max(), "1e400"}));
    // A save taken for damaged would be set aside, and its progress with it.
    EXPECT_FALSE(Logged("is damaged"));
}

} // namespace
} // namespace hg
