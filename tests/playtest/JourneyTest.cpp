// `playtest campaign`: a new player can get through everything, and earns the cakes for it on the way.
#include "playtest/journey/Journey.h"

#include "Record.h"
#include "playtest/bot/Bot.h"
#include "playtest/journey/Errands.h"
#include "support/GameTest.h"

namespace hg {
namespace {

TEST(Journey, LeadsThroughEveryLessonToTheEndOfBothModes)
{
    const Json summary = Journey::Travel({.settings = {.seed = 1}}, {});
    // Puts the whole summary into the message of whichever check below fails.
    SCOPED_TRACE(summary.Dump());
    EXPECT_EQ(summary["faults"], Json::Array());
    EXPECT_EQ(summary["lessons_missed"], Json::Array());
    EXPECT_EQ(summary["passed_normal"].AsInt(), kLevelCount);
    EXPECT_EQ(summary["passed_hard"].AsInt(), kLevelCount);
    EXPECT_EQ(summary["weak"].AsInt(), 0);
}

using PoorPlayer = GameTest;

TEST_F(PoorPlayer, WaitsForStaminaAndGoesInWithWeakTowers)
{
    Start();
    Journey::Errands errands(*this);
    // The first battle is played and left in the ordinary way, so the errands are in step with the
    // game before the record is changed behind them.
    errands.Begin();
    Bot::PlayBattle(*this);
    errands.LeaveBattle();

    Record& record = Record::GetInstance();
    // Levels 2 and 3 are entered as won without being played, so that level 4 comes next.
    for (const int level : {2, 3})
        record.OnLevelWin(EDupType::Normal, 1, level, 1, 100);
    record.TutorialOnFinish("TowerStrengthLevelUp", true);
    // Takes away exactly what is held, whatever that is. With no stamina the errands must wait
    // before going in, and with no food they cannot pay for stronger towers.
    record.DelTili(record.GetTili());
    record.DelData(ESaveNumType::Food, record.GetData(ESaveNumType::Food));
    errands.EnterBattle(4, EDupType::Normal);
    EXPECT_TRUE(errands.WentInWeak());
    // Stamina stood at 0 before EnterBattle, so what is left was gained inside it.
    EXPECT_EQ(record.GetTili(), 1);
}

} // namespace
} // namespace hg
