/*
 * Plays the daily tasks and the achievements through the running game: an event happens in a
 * battle or is reported straight to the record, progress grows, a toast announces the completion,
 * and a panel pays the reward. The Tasks fixture holds one helper for each kind of event, and
 * TaskPair runs these through a table of member pointers. Progress lives in the shared record that
 * Save() returns, so a test sets its tasks and its starting progress before it opens a panel.
 * Payment is checked by the change in cakes or diamonds, not by what the panel says.
 */
#include "GameSceneMgr.h"
#include "Ui/front/ChooseLevelUI.h"
#include "Ui/tasks/AchievementUI.h"
#include "Ui/tasks/DayTaskUI.h"
#include "battle/Arena.h"
#include "engine/Engine.h"
#include "guidance/Achievement.h"
#include "guidance/AchievementConfig.h"
#include "util/Dates.h"
#include "util/Text.h"

#include <array>
#include <set>

namespace hg {
namespace {

constexpr TilePos kSite{4, 6};
// A single grub makes a battle that is won with one kill.
constexpr char kOneGrub[] = R"("FirstWave": 1, "Monsters": [[{"Type": "Grub"}]])";

// The helpers listed in kEvents each enter a battle of their own, so they can be called through a
// pointer with nothing prepared beforehand.
class Tasks : public Arena {
public:
    static std::int64_t Cakes() { return Save().GetData(ESaveNumType::Food); }
    static std::int64_t Diamonds() { return Save().GetData(ESaveNumType::Diamond); }
    static std::int64_t Progress(const std::string& key) { return Save().GetAchievementNum(key); }

    // Replaces the day's tasks by the given keys, in that order. There may be fewer than three,
    // which the tests use to keep the number of open rewards small.
    static void SetTasks(const std::vector<std::string>& keys)
    {
        Save().GetDayAchievement();
        Save().ClearDayAchievement();
        for (const auto& key : keys)
            Save().SetDayAchievementKey(key);
    }

    void Open(void (*screen)())
    {
        screen();
        Wait(0.7);
    }

    // Takes one reward from the open panel. The second tap, at (320, 40), closes the reward
    // pop-up, which would otherwise still cover the panel at the next step. The holder is the node
    // around the button, either a task's key or "Bonus".
    void Claim(const std::string& holder)
    {
        Tap(holder + "/Button_Get");
        Wait(1.1);
        Tap(Vec2{320, 40});
        Wait(0.5);
    }

    // Polls rather than looking once, so an earlier toast may run out before the expected one
    // comes up. Find goes first, so that no text is asked of a toast that is not there.
    bool Announces(const std::string& text)
    {
        return WaitUntil([&] { return Find("CompleteTip") && TextOf("CompleteTip") == text; });
    }

    // The events, each as the game meets it.
    void Kill()
    {
        Enter(R"("FirstWave": 1, "Monsters": [[{"Type": "Grub", "Count": 2}]])");
        KillNextMonster();
    }
    void BuildOne()
    {
        Enter();
        Build("HuoChai", kSite);
        Wait(1);
    }
    // Needs the tower from BuildOne, since the ring is opened on the tile where it stands.
    void Upgrade()
    {
        BuildOne();
        UseRing(kSite, "Button_Upgrade");
    }
    void Sell()
    {
        BuildOne();
        UseRing(kSite, "Button_Sell");
    }
    void FeedOne()
    {
        BuildOne();
        Feed(Drop("Meat", {2, 6}), kSite);
    }
    void ChaseQuillard()
    {
        Enter(R"("FirstWave": 1, "Monsters": [[{"Type": "Quillard"}]])");
        KillNextMonster();
    }
    void Win()
    {
        Enter(kOneGrub);
        Finish();
    }

    void UseBuff()
    {
        // The choice is made before Enter, because it is starting a battle with the buff chosen
        // that counts as the event.
        g_selectLevelBuf[0] = true;
        Enter();
    }

    void UseSkill()
    {
        Enter(R"("FirstWave": 1)");
        AwaitMonster();
        Tap("Panel_Skill");
    }

    void WinWellFed()
    {
        Enter(R"("FirstWave": 8, "Monsters": [[{"Type": "Grub"}]], "Put": [[2, 6, "Bubble_Meat"]])");
        // Breaking the bubble comes first, as it sets the meat free. The fruit takes a while to
        // appear, and the wait keeps at(0) from being read on an empty list. The hero has to eat
        // before Finish ends the battle.
        Destroy({2, 6});
        WaitUntil([] { return !Battle().GetFruits().empty(); });
        Feed(*Battle().GetFruits().at(0), kHero);
        Finish();
    }

    // Kills whatever comes until the result pop-up exists. A battle must already be running, with
    // monsters enough to reach its end.
    void Finish()
    {
        KillMonstersUntil([] { return GsMgr_GetResultTipUI() != nullptr; });
    }
};

// The events of the ten pairs of tasks, in the table's order.
constexpr void (Tasks::*kEvents[])() = {&Tasks::Kill,     &Tasks::FeedOne,       &Tasks::BuildOne, &Tasks::Upgrade,
                                        &Tasks::Sell,     &Tasks::ChaseQuillard, &Tasks::Win,      &Tasks::UseBuff,
                                        &Tasks::UseSkill, &Tasks::WinWellFed};

// The cakes that each pair pays, for its smaller target and its larger one.
constexpr std::array<int, 2> kRewards[] = {{100, 150}, {100, 150}, {100, 150}, {100, 150}, {100, 150},
                                           {100, 150}, {100, 150}, {200, 400}, {200, 400}, {100, 150}};
// One index reads both tables, so a new event needs its pair of rewards too.
static_assert(std::size(kRewards) == std::size(kEvents));

class TaskPair : public Tasks, public testing::WithParamInterface<std::size_t> {};
// The range leaves out its end, so the indices run from 0 to 9.
INSTANTIATE_TEST_SUITE_P(Each, TaskPair, testing::Range(std::size_t{0}, std::size(kEvents)));

TEST_P(TaskPair, IsCompletedByItsEventAndPaysOnce)
{
    // Each event owns two neighbouring rows of the table: index 3, for example, takes rows 6 and
    // 7. Reordering the rows or kEvents alone would match events with the wrong tasks.
    const auto pair = Achievement::DayTasks().subspan(2 * GetParam(), 2);
    SetTasks({pair[0].key, pair[1].key});
    // Both tasks are brought to one short of their targets, so a single event has to complete the
    // two together. A target of 5 would start at 4, and no toast may show yet.
    for (const DayTaskRow& task : pair)
        Save().ChangeDayAchievement(task.key, task.param1 - 1);
    EXPECT_FALSE(Find("CompleteTip"));

    (this->*kEvents[GetParam()])();
    // The first may have been announced while the event was still going on.
    EXPECT_TRUE(Announces(Util::FillNumber(pair[1].des, pair[1].param1)));

    // An empty screen replaces the battle before the panel is opened.
    GsMgr_CreateFullscreenUI(Node::Create());
    Open(OpenDayTaskUI);
    for (std::size_t i = 0; i < pair.size(); ++i) {
        const char* key = pair[i].key;
        const auto before = Cakes();
        // The button's place is noted while the button exists, since it cannot be looked up by
        // name after the claim. The same spot is then tapped twice more, once in the open panel
        // and once in a reopened one, and the cakes may have risen by one reward only.
        const Vec2 button = Screen::CenterOf(*Screen::Get(std::string(key) + "/Button_Get"));
        Claim(key);
        Tap(button);
        Open(OpenDayTaskUI);
        Tap(button);
        EXPECT_EQ(Cakes(), before + kRewards[GetParam()][i]) << key;
    }
}

TEST_F(Tasks, TheBonusNeedsAllThreeAndANewDayStartsAfresh)
{
    SetTasks({"day_13", "day_15", "day_17"});
    Save().ChangeDayAchievement("day_15", 2);
    Save().ChangeDayAchievement("day_17", 1);
    Open(OpenDayTaskUI);
    // Two tasks have their progress by now, but the count still reads 0, as no reward has been
    // taken.
    EXPECT_TRUE(Shows("(完成度 0 / 3)"));
    EXPECT_FALSE(Find("Bonus/Button_Get"));
    const auto cakes = Cakes();
    // Tapping the button of the unfinished task must pay nothing.
    Tap("day_13/Button_Get");
    EXPECT_EQ(Cakes(), cakes);

    Save().ChangeDayAchievement("day_13", 3);
    Open(OpenDayTaskUI);
    // The bonus can be taken before the three rewards of the tasks themselves. DayTaskAllGet
    // therefore has to stay false through the loop, until the last of the three is claimed as
    // well.
    Claim("Bonus");
    EXPECT_EQ(Diamonds(), 50);
    for (const char* key : {"day_13", "day_15", "day_17"}) {
        EXPECT_FALSE(DayTaskAllGet());
        Claim(key);
    }
    EXPECT_TRUE(DayTaskAllGet());
    Open(OpenDayTaskUI);
    EXPECT_FALSE(Find("Button_Get"));

    // Moving the clock on by a day brings new tasks, with no progress and nothing claimed.
    SetClock(Clock::Epoch() + kSecondsPerDay);
    EXPECT_FALSE(DayTaskAllGet());
    std::set<int> groups;
    for (const DayTask& task : Save().GetDayAchievement()) {
        EXPECT_FALSE(task.num > 0 || task.isGet);
        groups.insert(FindDayTask(task.key)->conflictId);
    }
    // The set merges equal conflictId values, so a size of 3 shows that the new tasks come from
    // three different groups.
    EXPECT_EQ(groups.size(), 3u);
}

TEST_F(Tasks, TheMenusReminderGoesWithTheLastReward)
{
    // With a single task set, finishing it leaves two rewards open: the bonus and the task's own.
    SetTasks({"day_17"});
    Save().ChangeDayAchievement("day_17", 1);
    GsMgr_RunScene(ChooseLevelUI::Create());
    Wait(2);
    GsMgr_CloseTipUI(); // the sign-in
    for (const char* reward : {"Bonus", "day_17"}) {
        // The reminder is the button's only child. It has to be there before each of the two
        // claims and gone after the second.
        EXPECT_EQ(Screen::Get("Button_Task")->ChildCount(), 1u);
        Tap("Button_Task");
        Wait(0.7);
        Claim(reward);
        Tap("DayTaskUI/Button_Close");
    }
    EXPECT_EQ(Screen::Get("Button_Task")->ChildCount(), 0u);
}

TEST_F(Tasks, BattleEventsReachTheirAchievements)
{
    // Three of the four grubs get killed below. The one left over keeps the battle going while the
    // other events are played, and its huge HP and low speed keep it from dying or arriving early.
    Enter(R"("FirstWave": 1, "Put": [[1, 8, "Stump"]],
             "Monsters": [[{"Type": "Grub", "Count": 4, "HP": 1e7, "Speed": 1, "FlyFruit": "Pear,0,200"}]])");
    KillNextMonster("HuoChai");
    KillNextMonster("Bear1");
    KillNextMonster("Bear3");
    Tap(Battle().GetTmxLayer()->ToScreen(Battle().GetFruits().at(0)->GetPosition()));
    Destroy({1, 8});
    Build("HuoChai", kSite);
    Feed(Drop("Meat", {2, 6}), kHero);
    // Ten meals for the tower and the one for the hero make eleven, the number expected of food_02
    // and food_03, while gourmet_02 expects 10 and gourmet_01 expects 1.
    for (int meal = 0; meal < 10; ++meal) {
        Feed(Drop("Meat", {2, 5}), kSite);
        Wait(1);
    }

    const std::pair<const char*, int> expected[] = {
        {"towerkill_01", 2}, {"towerkill_02", 1}, {"towerkill_03", 0}, {"food_07", 1},   {"battle_05", 1},
        {"battle_06", 1},    {"battle_01", 1},    {"battle_02", 1},    {"battle_03", 1}, {"gourmet_01", 1},
        {"gourmet_02", 10},  {"food_01", 10},     {"food_02", 11},     {"food_03", 11},  {"food_06", 1},
        {"collect_06", 2},   {"collect_07", 2},   {"collect_08", 2}};
    for (const auto& [key, progress] : expected)
        EXPECT_EQ(Progress(key), progress) << key;

    WinWellFed();
    EXPECT_EQ(Progress("food_04") + Progress("food_05") + Progress("level_1_01"), 3);
    // The win just before must not count for battle_07. It completes only in the next battle,
    // where the life is lowered to 1 ahead of the win.
    EXPECT_EQ(Progress("battle_07"), 0);
    Enter(kOneGrub);
    Battle().SetLife(1, 5);
    Finish();
    EXPECT_TRUE(Save().GetAchievementComplete("battle_07"));
}

TEST_F(Tasks, SkillsCountWithinOneBattleOnly)
{
    Save().AddData(ESaveNumType::Honey, 9, EDataGetType::Free);
    // The progress has to read 2, 2 and 3, not 2, 4 and 7, because entering a battle starts the
    // count again. Only the third battle reaches the three uses that complete it.
    for (const int uses : {2, 2, 3}) {
        Enter();
        for (int use = 0; use < uses; ++use)
            Tower_PayForSkill();
        EXPECT_EQ(Progress("battle_04"), uses);
        EXPECT_EQ(Save().GetAchievementComplete("battle_04"), uses == 3);
    }
}

TEST_F(Tasks, TheRecordsGainsReachTheirAchievements)
{
    // If a row were complete from the start, the checks at the end of this test would prove
    // nothing.
    for (const AchievementRow& row : Achievement::Rows())
        EXPECT_FALSE(Save().GetAchievementComplete(row.key)) << row.key << " is a gift of the first start";

    // Levels 1 to 5 are won with a 3 and level 6 with a 2. That is enough for level_2_06 but not
    // for star_2_01, which completes once level 6 is won again with a 3.
    for (int level = 1; level <= 6; ++level)
        Save().OnLevelWin(EDupType::Hard, 1, level, level == 6 ? 2 : 3, 60);
    EXPECT_EQ(Progress("level_2_06"), 1);
    EXPECT_EQ(Progress("level_1_06") + Progress("star_2_01"), 0);
    Save().OnLevelWin(EDupType::Hard, 1, 6, 3, 50);

    Save().GetUseTower();
    for (const char* hero : {"Bear2", "Bear3", "Bear4"})
        Save().AddHero(hero);
    for (const char* hero : {"Bear1", "Bear2", "Bear3", "Bear4"})
        Save().AddSkillLvl(hero, 9);
    for (int level = 2; level <= 5; ++level)
        Save().AddTreeLvl(level, 4 + level);
    Save().AddData(ESaveNumType::LevelBuff3, 14, EDataGetType::Buy);
    Save().AddData(ESaveNumType::Food, 3000, EDataGetType::Buy);
    for (const char* key : {"star_2_01", "collect_01", "collect_02", "collect_03", "collect_04", "collect_05",
                            "collect_06", "money_01", "money_06"})
        EXPECT_TRUE(Save().GetAchievementComplete(key)) << key;
}

TEST_F(Tasks, ToastsTakeTurnsAndOutliveTheirScene)
{
    Achievement_UpdateBattle("battle_01", 20, true);
    Achievement_UpdateBattle("battle_05", 99, true);
    // Reporting the same achievement again must not queue another toast: after the second one has
    // run out, none may follow.
    Achievement_UpdateBattle("battle_01", 20, true);
    EXPECT_EQ(TextOf("CompleteTip"), "建造20个炮塔");
    // The screen changes while the first toast is up, and the queued one still has to appear on
    // the new screen.
    GsMgr_CreateFullscreenUI(Node::Create());
    EXPECT_TRUE(Announces("清除30个障碍"));
    Wait(2.1);
    EXPECT_FALSE(Find("CompleteTip"));
}

// The host's rewards are granted together, so the second one's achievement completes under the first one's pop-up.
TEST_F(Tasks, AToastQueuedUnderARewardStartsOnlyOnceTheRewardIsClosed)
{
    ASSERT_FALSE(Save().GetAchievementComplete("money_01"));
    Do("host active 11_1");
    Do("host active 2_5000");
    // The achievement is recorded while the pop-up is still open; only its toast is held back.
    ASSERT_TRUE(WaitUntil([] { return Save().GetAchievementComplete("money_01"); }));
    EXPECT_TRUE(IsShown("Reward"));
    EXPECT_FALSE(WaitUntil([] { return Find("CompleteTip") != nullptr; }, 1.1)) << "never over the reward";
    Tap(Vec2{320, 40});
    EXPECT_FALSE(IsShown("Reward"));
    EXPECT_TRUE(Announces("小熊蛋糕总收获达到5000个"));
}

TEST_F(Tasks, AnAchievementIsScrolledToAndPaysOnce)
{
    Achievement_UpdateTowerKill("HuiXuanBiao", 500, true);
    Open(OpenAchievementUI);
    EXPECT_EQ(TextOf("battleBtn/Badge"), "1");
    // Every row's pictures and texts load.
    for (const char* tab : {"foodBtn", "collectBtn", "battleBtn"})
        Tap(tab);
    // The battle tab was tapped last, so its list is the one in view when the reward is claimed
    // below. The pause gives the list time to scroll to that row.
    Wait(0.6);
    EXPECT_TRUE(Shows("1 / 19"));

    const auto before = Cakes();
    Claim("towerkill_12");
    EXPECT_FALSE(Find("Badge"));
    Open(OpenAchievementUI);
    Tap("battleBtn");
    EXPECT_FALSE(Find("towerkill_12/Button_Get"));
    EXPECT_EQ(Cakes(), before + FindAchievement("towerkill_12")->rewardNum);
}

using TaskCheat = GameTest;

TEST_F(TaskCheat, F2DrawsNewTasksOnlyWithTheCheatsOn)
{
    // The setting has to be in place before Start. SetTasks leaves exactly one task, so a size
    // other than 1 afterwards means that F2 has drawn new ones.
    const auto keepsTasks = [this](bool debug) {
        options.settings.debug = debug;
        Start();
        Tasks::SetTasks({"day_1"});
        OpenDayTaskUI();
        Wait(1);
        Press(Key::F2);
        EXPECT_TRUE(IsShown("day_1")) << "the open panel stays as it is";
        return Record::GetInstance().GetDayAchievement().size() == 1;
    };
    EarlierRun([&] { EXPECT_TRUE(keepsTasks(false)); });
    EXPECT_FALSE(keepsTasks(true));
}

} // namespace
} // namespace hg
