#include "Record.h"
#include "battle/BattleState.h"
#include "battle/Tower.h"
#include "core/Tower.h"
#include "support/GameTest.h"

namespace hg {
namespace {

using Wiring = GameTest;

TEST_F(Wiring, WhatIsBoughtInABattleReachesThatBattle)
{
    Start();
    Do("level 1 2");
    ASSERT_TRUE(WaitUntil([] { return g_GameStarted; }));
    Record& record = Record::GetInstance();

    record.AddData(ESaveNumType::Honey, 36, EDataGetType::Buy);
    record.AddSkillLvl("Bear1", 1);
    Tick();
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

} // namespace
} // namespace hg
