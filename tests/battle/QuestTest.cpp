/*
 * Checks the extra conditions of a level, from the state they reach to the text in the quest strip
 * and the result of the battle. Each row of a table names a condition, a way to play and what must
 * follow, and one parameterised test runs them all in the same small arena. Two further tests
 * cover the rewind of a verdict and the pop-up that lists the conditions. State is read from the
 * Quest singleton, which each new battle fills again.
 */
#include "battle/Arena.h"

#include "GameSceneMgr.h"
#include "Ui/front/Progression.h"
#include "battle/Pause.h"
#include "battle/SecondChance.h"
#include "battle/TimeBack.h"

namespace hg {
namespace {

using enum EQuestState;

constexpr TilePos kStone{1, 6};
constexpr TilePos kCage{3, 6};
constexpr TilePos kBubble{5, 6};

class Conditions : public Arena {
public:
    // Two slow monsters that only the test can kill, a stone, a caged tower and a bubble with a pear.
    void EnterWith(const std::string& conditions)
    {
        Enter(R"("FirstWave": 1, "Monsters": [[{"Type": "Grub", "Count": 2, "HP": 1e7, "Speed": 20}]],
                 "Put": [[1, 6, "Stone"], [3, 6, {"Type": "Cage", "Tower": "ZuQiu,1,1"}], [5, 6, "Bubble_Pear"]],
                 "Quest2": [)" +
                  conditions + "]",
              1, EDupType::Hard);
        // A new battle has none of the earlier towers, so building starts again at column 0.
        m_Built = 0;
    }
    void BuildTowers(int count, const char* type = "HuoChai")
    {
        // Towers go side by side along row 10 and the column carries on from one call to the next.
        // In MostKept two calls fill {0, 10}, {1, 10} and {2, 10}, and the tile sold in between is
        // not used again.
        while (count-- > 0)
            Build(type, {m_Built++, 10});
    }
    // Looks at the first condition only, which is enough for battles entered with a single one.
    // With none loaded, at() throws.
    static EQuestState State() { return Quest::GetInstance().m_Data.at(0).State; }
    static void Earn(double amount) { Battle().AddMoney(amount, false, {}); }

private:
    int m_Built = 0;
};

// One row of the table. The state after playing and the outcome are separate because Running can
// end either way: a limit that was kept wins, while a goal still open at the end loses. The play
// function is a plain pointer, so its lambdas can capture nothing and reach the battle through
// their argument.
struct Scenario {
    const char* name;
    const char* condition;
    void (*play)(Conditions&);
    EQuestState afterPlay;
    bool wins;
    const char* chip;
};

// GoogleTest finds this by its name and prints the row's name in place of its raw bytes.
void PrintTo(const Scenario& scenario, std::ostream* out)
{
    *out << scenario.name;
}

void RunOutOfTime(Conditions& game)
{
    // The timed rows have a limit of 5 seconds, so this ends well past it. What is done afterwards
    // must no longer count: LeastLate earns 400, waits, earns 400 again and is still 100 short of
    // 500.
    game.Wait(6.5);
}

void DestroyAll(Conditions& game)
{
    // This one play serves several rows, as it clears the map, frees the caged tower and lets the
    // pear out.
    for (const TilePos tile : {kStone, kCage, kBubble})
        game.Destroy(tile);
}

// clang-format off
const Scenario kScenarios[] = {
    {"MostKept", R"("Type": 1, "Args": "2")",
     [](auto& g) { g.BuildTowers(2); g.UseRing({0, 10}, "Button_Sell"); g.BuildTowers(1); }, Running, true, "余0个"},
    {"MostBroken", R"("Type": 1, "Args": "2")", [](auto& g) { g.BuildTowers(3); }, Violated, false, "条件失败"},
    {"MostAfterItsLimit", R"("Type": 1, "Args": "1", "Time": 5)",
     [](auto& g) { RunOutOfTime(g); g.BuildTowers(2); }, Running, true, "余0个"},
    {"TopLevelMet", R"("Type": 2, "Args": "HuoChai,1")",
     [](auto& g) { g.BuildTowers(1); g.SwipeUp({0, 10}); g.SwipeUp({0, 10}); }, Met, true, "条件达成"},
    {"TopLevelLate", R"("Type": 2, "Args": "HuoChai,1", "Time": 5)", RunOutOfTime, Missed, false, "差1个"},
    {"LimitKept", R"("Type": 3, "Args": "HuoChai,2")",
     [](auto& g) { g.BuildTowers(1); g.BuildTowers(2, "LengDong"); }, Running, true, "余1个"},
    {"LimitBrokenByARelease", R"("Type": 3, "Args": "ZuQiu,0")", DestroyAll, Violated, false, "条件失败"},
    {"LimitAfterItsLimit", R"("Type": 3, "Args": "HuoChai,1", "Time": 5)",
     [](auto& g) { RunOutOfTime(g); g.BuildTowers(2); }, Running, true, "余0个"},
    {"BanKept", R"("Type": 4, "Args": "LengDong")", [](auto& g) { g.BuildTowers(1); }, Running, true, "禁止建造"},
    {"BanBroken", R"("Type": 4, "Args": "HuoChai")", [](auto& g) { g.BuildTowers(1); }, Violated, false, "禁止建造"},
    {"KillsMet", R"("Type": 101, "Args": "1", "Time": 5)", [](auto& g) { g.KillNextMonster(); }, Met, true, "条件达成"},
    {"KillsLate", R"("Type": 101, "Args": "2", "Time": 5)",
     [](auto& g) { g.KillNextMonster(); RunOutOfTime(g); }, Missed, false, "差1个"},
    {"HeroKillsMet", R"("Type": 102, "Args": "Hero,1")", [](auto& g) { g.KillNextMonster("Bear1"); }, Met, true, "条件达成"},
    {"HeroKillsByOthers", R"("Type": 102, "Args": "Hero,1", "Time": 5)",
     [](auto& g) { g.KillNextMonster(); RunOutOfTime(g); }, Missed, false, "差1个"},
    {"DestroyMet", R"("Type": 201, "Args": "Stone,1")", [](auto& g) { g.Destroy(kStone); }, Met, true, "条件达成"},
    {"DestroyLate", R"("Type": 201, "Args": "Stone,1", "Time": 5)",
     [](auto& g) { g.Destroy(kBubble); RunOutOfTime(g); }, Missed, false, "差1个"},
    {"ReleaseMet", R"("Type": 202, "Args": "ZuQiu,1")", DestroyAll, Met, true, "条件达成"},
    {"ReleaseOfAnother", R"("Type": 202, "Args": "HuoChai,1", "Time": 5)",
     [](auto& g) { DestroyAll(g); RunOutOfTime(g); }, Missed, false, "差1个"},
    {"SpareKept", R"("Type": 203, "Args": "Stone")", [](auto& g) { g.Destroy(kCage); }, Running, true, "不能消灭"},
    {"SpareBroken", R"("Type": 203, "Args": "Stone")", [](auto& g) { g.Destroy(kStone); }, Violated, false, "不能消灭"},
    {"FindMet", R"("Type": 204, "Args": "1")", DestroyAll, Met, true, "条件达成"},
    {"FindLate", R"("Type": 204, "Args": "1", "Time": 5)", RunOutOfTime, Missed, false, "差1个"},
    {"MoneyMet", R"("Type": 301, "Args": "500", "Time": 5)", [](auto& g) { g.Earn(500); }, Met, true, "条件达成"},
    {"MoneyLate", R"("Type": 301, "Args": "500", "Time": 5)",
     [](auto& g) { g.Earn(400); RunOutOfTime(g); }, Missed, false, "差100个"},
    {"LeastMet", R"("Type": 302, "Args": "500")", [](auto& g) { g.Earn(500); }, Met, true, "条件达成"},
    {"LeastLate", R"("Type": 302, "Args": "500", "Time": 5)",
     [](auto& g) { g.Earn(400); RunOutOfTime(g); g.Earn(400); }, Running, false, "差100个"},
    {"ThriftMetDespiteAFreeMove", R"("Type": 303, "Time": 5)",
     [](auto& g) { g_selectLevelBuf[3] = true; g.Wait(3); g.UseRing(g.kHero, "Button_Move"); g.TapTile({0, 8}); g.Wait(2); },
     Met, true, "条件达成"},
    {"ThriftRestarted", R"("Type": 303, "Time": 5)",
     [](auto& g) { g.Wait(3); g.BuildTowers(1); g.Wait(2.5); }, Running, false, "不能使用"},
    {"NoSkillKept", R"("Type": 402, "Args": "Bear1")", [](auto&) {}, Running, true, ""},
    {"NoSkillBroken", R"("Type": 402, "Args": "Bear1")",
     [](auto&) { Quest::GetInstance().OnUseSkill("Bear1"); }, Violated, false, ""},
    {"FullLifeKept", R"("Type": 501)", [](auto&) {}, Running, true, "满血通关"},
    {"FullLifeBitten", R"("Type": 501)",
     [](auto& g) { g.AwaitMonster().GetMove().SetSpeed(900); g.Wait(3); }, Missed, false, "满血通关"},
    {"ClearMet", R"("Type": 502)", DestroyAll, Met, true, "条件达成"},
    {"ClearLeftUndone", R"("Type": 502)", [](auto& g) { g.Destroy(kStone); }, Running, false, "全部清除"},
    {"FruitMet", R"("Type": 601, "Args": "Pear,1")", DestroyAll, Met, true, "条件达成"},
    {"FruitOfAnother", R"("Type": 601, "Args": "Meat,1", "Time": 5)",
     [](auto& g) { DestroyAll(g); RunOutOfTime(g); }, Missed, false, "差1个"},
    {"AnyFruitMet", R"("Type": 602, "Args": "1")", DestroyAll, Met, true, "条件达成"},
    {"HoneyIsNoFruit", R"("Type": 602, "Args": "1", "Time": 5)",
     [](auto& g) { g.Drop("Honey", {0, 8}); RunOutOfTime(g); }, Missed, false, "差1个"},
};
// clang-format on

class EachCondition : public Conditions, public testing::WithParamInterface<Scenario> {};

TEST_P(EachCondition, IsJudgedShownAndDecidesTheBattle)
{
    const Scenario& scenario = GetParam();
    // The rows hold the members of the condition without braces, which are added here to make it
    // an object.
    EnterWith(std::string("{") + scenario.condition + "}");
    scenario.play(*this);
    EXPECT_EQ(State(), scenario.afterPlay);
    // Only the start is compared, since a timed condition has its clock behind the text. A row
    // with an empty chip passes here whatever the strip says.
    EXPECT_TRUE(TextOf("QuestStrip").starts_with(scenario.chip)) << TextOf("QuestStrip");

    // A failed condition must bring up the second chance at once, and an open or met one must not.
    // LeastLate and ThriftRestarted stay Running, so they lose without this pop-up.
    const bool hasFailed = scenario.afterPlay == Missed || scenario.afterPlay == Violated;
    ASSERT_EQ(GsMgr_IsExistUI(kSecondChancePopup), hasFailed);
    if (hasFailed) {
        Wait(0.5);
        // Turning the offer down lets the failure stand. For the other rows the battle is still
        // open, and the remaining monsters are killed until it has a result.
        Tap("Button_Close");
    }
    KillMonstersUntil([] { return HasResult(Battle()); });
    EXPECT_EQ(Battle().GetResult(), scenario.wins ? EResult::Win : EResult::Lose);
}

INSTANTIATE_TEST_SUITE_P(Table, EachCondition, testing::ValuesIn(kScenarios));

TEST_F(Conditions, ARewindTakesTheChipsVerdictBack)
{
    EnterWith(R"({"Type": 502})");
    AwaitMonster();
    // With the stone, the cage and the bubble gone the condition is met, as in the ClearMet row.
    // The rewind brings them back, so the state, the text and the stamp must all go back too.
    DestroyAll(*this);
    TimeBack::GetInstance().Restart();
    EXPECT_EQ(State(), EQuestState::Running);
    EXPECT_EQ(TextOf("QuestStrip"), "全部清除");
    EXPECT_FALSE(Find("QuestStrip/5")) << "the stamp";
}

TEST_F(Conditions, ThePopUpListsThemAndLeavesThePauseAsItWas)
{
    // The strip puts the second condition first: 2 towers may still be built, then 19 kills are
    // wanted, as one of the 20 is done. The clock is compared only as far as 01:2, which leaves
    // room for the up to ten seconds that entering and killing take from the 90.
    EnterWith(R"({"Type": 102, "Args": "Hero,20", "Time": 90}, {"Type": 3, "Args": "HuoChai,2"})");
    KillNextMonster("Bear1");
    EXPECT_TRUE(TextOf("QuestStrip").starts_with("余2个差19个01:2")) << TextOf("QuestStrip");
    // The pop-up pauses the battle while it is open. Closing it must restore what was there
    // before, so a battle that was already paused may not start running.
    for (const bool paused : {false, true}) {
        GameScene_SetPause(paused);
        Tap("Button_Quest");
        Wait(1);
        EXPECT_TRUE(Battle().IsPause());
        EXPECT_TRUE(Shows("90秒内由【" + Quest::GetTowerName("Bear1") + "】消灭20个怪物"));
        EXPECT_TRUE(Shows("1/20") && Shows("0/2"));
        Tap("Button_close");
        Wait(0.5);
        EXPECT_EQ(Battle().IsPause(), paused);
    }
}

} // namespace
} // namespace hg
