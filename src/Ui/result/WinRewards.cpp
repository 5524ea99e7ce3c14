/*
 * Turns a won battle into stars, stored progress and cakes. SettleWin leads: it compares the new
 * stars with the stored ones, saves the win, collects the rewards for stars and feats, credits
 * their total and then advances the tasks. The list it returns is for display, as its cakes are
 * already in the save. Feats and tasks ask the battle itself, so that battle must still stand.
 */
#include "Ui/result/WinRewards.h"

#include "Campaign.h"
#include "Record.h"
#include "battle/ActorTools.h"
#include "battle/Building.h"
#include "battle/Fruit.h"
#include "guidance/Achievement.h"

namespace hg::ResultUI {
namespace {

// Each feat pays once for a level in a mode.
void ClaimFeats(PlayedLevel level, const ChapterInfo& pay, std::vector<CakeReward>& rewards)
{
    Record& record = Record::GetInstance();
    const auto [chapterId, levelId, mode] = level;
    // The mark is set together with the reward, which keeps a replay from paying again. It is set
    // even where the chapter pays 0 cakes for the feat.
    if (!record.IsFullLife(mode, chapterId, levelId) && IsHomeUnhurt()) {
        rewards.push_back({pay.FullLife[mode], "text_firstfulllife.png"});
        record.AddFullLife(mode, chapterId, levelId);
    }
    if (!record.IsClearBuild(mode, chapterId, levelId) && Building_IsAllClear()) {
        rewards.push_back({pay.ClearBuild[mode], "text_firstclean.png"});
        record.AddClearBuild(mode, chapterId, levelId);
    }
    if (!record.IsEatAllFruit(mode, chapterId, levelId) && Fruit_IsEatAllFruit()) {
        rewards.push_back({pay.AllFruit[mode], "text_firstfoodpicked.png"});
        record.AddEatAllFruit(mode, chapterId, levelId);
    }
}

void AdvanceTasks()
{
    Record& record = Record::GetInstance();
    if (IsHomeUnhurt()) {
        record.ChangeDayAchievement("day_13", 1, false);
        record.ChangeDayAchievement("day_14", 1, true);
    }
    if (Fruit_IsEatAllFruit()) {
        Achievement_UpdateFood("food_04", 1, false);
        Achievement_UpdateFood("food_05", 1, true);
        record.ChangeDayAchievement("day_19", 1, false);
        record.ChangeDayAchievement("day_20", 1, true);
    }
    if (Battle().GetLife() == 1)
        Achievement_UpdateNoParam("battle_07", true);
    g_OneLevelList = {};
}

} // namespace

// Both limits are inclusive, and a win is worth at least one star. With limits of 60 and 90
// seconds, 60 gives 3 stars, 61 and 90 give 2, and 91 gives 1.
int StarsFor(double seconds, StarLimits limits)
{
    if (seconds <= limits.Star3)
        return 3;
    return seconds <= limits.Star2 ? 2 : 1;
}

std::vector<CakeReward> SettleWin(PlayedLevel level, int stars, double seconds)
{
    Record& record = Record::GetInstance();
    // The chapter must have a row, because the result is dereferenced unchecked.
    const ChapterInfo& pay = *FindChapterInfo(level.chapterId);
    // Read this before OnLevelWin stores the new result. Afterwards a rise from 2 to 3 stars would
    // look like 3 to 3 and be captioned and paid as a replay.
    const int oldStars = record.GetLevelStar(level.mode, level.chapterId, level.levelId);
    record.OnLevelWin(level.mode, level.chapterId, level.levelId, stars, seconds);
    record.SetRecordDelTiliFlag(false);

    std::vector<CakeReward> rewards{{pay.CakesForStars(level.mode, oldStars, stars),
                                     stars > oldStars ? "text_getstarreward.png" : "text_replayreward.png"}};
    ClaimFeats(level, pay, rewards);
    // The total is taken after ClaimFeats has added its entries, so one booking covers stars and
    // feats.
    record.AddData(ESaveNumType::Food, TotalCakes(rewards), EDataGetType::Free);
    AdvanceTasks();
    return rewards;
}

int TotalCakes(const std::vector<CakeReward>& rewards)
{
    int total = 0;
    for (const CakeReward& reward : rewards)
        total += reward.count;
    return total;
}

} // namespace hg::ResultUI
