/*
 * Builds the daily board as a pop-up: a card for each of the first three tasks in the record, and
 * a bonus that can be claimed once the tasks are complete. Progress and claimed flags live in
 * Record; the board reads them when it opens, and a claim writes its flag there before the reward
 * is paid. Closing the board takes the reminders off the menus' task buttons if nothing is left to
 * claim.
 */
#include "Ui/tasks/DayTaskUI.h"

#include "GameSceneMgr.h"
#include "Record.h"
#include "Ui/front/Progression.h"
#include "Ui/tasks/TaskWidgets.h"
#include "core/NativeUtil.h"
#include "engine/Engine.h"
#include "guidance/Achievement.h"
#include "guidance/AchievementConfig.h"
#include "util/Widgets.h"

#include <fmt/core.h>

#include <algorithm>

namespace hg {
namespace {

constexpr Size kCardSize{199, 266};
constexpr double kCardPitch = 200;
constexpr int kMostCards = 3;
constexpr int kBonusTag = 4;

void ClaimTask(const DayTaskRow& row)
{
    const TaskReward reward{row.rewardMoneyType, row.rewardNum};
    Record::GetInstance().SetDayTaskGet(row.key);
    PayTaskReward(reward, EDataGetType::DayQuest, reward.Heap());
}

NodePtr CreateCard(int number, const DayTask& task)
{
    // The row must exist for the key of each task in the record, as the result is dereferenced at
    // once.
    const DayTaskRow& row = *FindDayTask(task.key);
    const auto card = KitPanel(fmt::format("dailytask_bg{}.png", number), kCardSize, 40);
    card->SetName(task.key).SetTag(number);
    const auto put = [&](const NodePtr& part, double y) { return card->AddAt(part, {card->Center().x, y}); };
    put(KitSprite("tx_jl1.png"), 208)->SetScale(0.48).Run(Spinning(30));
    put(Sprite::Create(row.icon), 208);
    put(DescriptionLabel(row.des, row.param1, 160), 148);
    put(ProgressLabel(task.num, row.param1), 113);
    put(KitSprite("task_line.png"), 97);
    put(KitPanel("chooselevel_bg2.png", {140, 30}, 15), 76);
    put(RewardLabel({row.rewardMoneyType, row.rewardNum}), 76);
    // The closure holds a reference to the row that FindDayTask found, not to a local copy, so it
    // stays valid after this function returns as long as the task table is left in place.
    put(ClaimSpot(task.isComplete, task.isGet, [&row] { ClaimTask(row); }), 37);
    return card;
}

void ShowBonus(const NodePtr& strip, bool isEarned)
{
    const TaskReward bonus{dayTotal.rewardMoneyType, dayTotal.rewardNum};
    strip->Get("Reward")->Add(RewardLabel(bonus));
    // The bonus depends on the tasks being complete, not on their own rewards having been claimed.
    // Otherwise the strip shows the reward without a button.
    if (!isEarned || Record::GetInstance().GetDayAllTaskGet())
        return;
    const auto spot = strip->Get("Claim");
    const auto claim = [spot, bonus] {
        spot->RemoveChildren();
        Record::GetInstance().SetDayAllTaskGet();
        PayTaskReward(bonus, EDataGetType::DayQuest, bonus.Heap());
    };
    spot->Add(ClaimButton("btn1_y1.png", true, claim), 0, kBonusTag);
}

void OpenDayTask(const NodePtr& center)
{
    const auto tasks = Record::GetInstance().GetDayAchievement();
    const int count = std::min<int>(tasks.size(), kMostCards);
    const auto cards = center->Get("Bg/Cards");
    // Centres the cards whatever their number: three stand at x = -200, 0 and 200, two at -100 and
    // 100. Dividing by 2.0 rather than 2 keeps the half pitch that an even count needs.
    for (int index = 0; index < count; ++index)
        cards->AddAt(CreateCard(index + 1, tasks[index]), {(index - (count - 1) / 2.0) * kCardPitch, 0});
    ShowBonus(center->Get("Bg/Bonus"), std::ranges::all_of(tasks, &DayTask::isComplete));
}

void RemoveReminders()
{
    // Either menu may be absent, and one that is present may lack the button; both cases end in a
    // null button and are skipped.
    for (const NodePtr& menu : {NodePtr(g_ChooseHeroWidget.Get()), NodePtr(g_ChooseLvlUIWidget.Get())})
        if (const auto button = menu ? menu->Find("Button_Task") : nullptr)
            button->RemoveChildren();
}

void Close()
{
    if (DayTaskAllGet())
        RemoveReminders();
    GsMgr_CloseTipUI();
}

void RedrawOnF2(Key key)
{
    if (key == Key::F2)
        Achievement_RandomDay();
}

} // namespace

void OpenDayTaskUI()
{
    const auto panel = Layout::Load("ui/DayTask.json");
    OnTap(panel, "Button_Close", Close);
    if (IsDebug())
        panel->OnKey(RedrawOnF2);
    OpenDayTask(panel->Get("Center"));
    GsMgr_CreateTipUI(panel, {.name = "DayTaskUI", .entrance = TipUIConfig::DayTaskUI});
}

bool DayTaskAllGet()
{
    Record& record = Record::GetInstance();
    // The tasks are read first: on a new day that also takes back yesterday's bonus.
    return std::ranges::all_of(record.GetDayAchievement(), &DayTask::isGet) && record.GetDayAllTaskGet();
}

} // namespace hg
