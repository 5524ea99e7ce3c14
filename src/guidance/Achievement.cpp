/*
 * Advances achievements as events come in and draws the daily tasks. An event either names a row
 * by its key or is matched against the table by kind and subject; both ways lead through OpenRow,
 * which drops unknown and completed rows, to SetProgress, which writes to the Record. A row is
 * therefore announced when it is completed, and later events pass it by.
 */
#include "guidance/Achievement.h"

#include "Record.h"
#include "battle/Tower.h"
#include "engine/Random.h"
#include "engine/Services.h"
#include "guidance/AchievementConfig.h"
#include "util/DebugLog.h"
#include "util/Numbers.h"
#include "util/Text.h"

namespace hg {
namespace {

constexpr int kTasksADay = 3;
constexpr int kFeastSize = 10;

// Null when there is no such row, or it is complete.
const AchievementRow* OpenRow(const std::string& key)
{
    const AchievementRow* row = FindAchievement(key);
    return row && !Record::GetInstance().GetAchievementComplete(key) ? row : nullptr;
}

// Takes the new total, not an increase. With a target of 100, 95 stored and 10 more, the total of
// 105 is stored as 100, and the row is marked complete and announced.
void SetProgress(const AchievementRow& row, int64_t progress, bool save)
{
    Record& record = Record::GetInstance();
    if (progress < row.Target())
        return record.SetAchievementNum(row.key, progress, save);
    // Leaves the saving to the next call, so that one save covers both the number and the
    // completion.
    record.SetAchievementNum(row.key, row.Target(), false);
    record.SetAchievementComplete(row.key, true, save);
    AchievementCompleteTip(ECompleteTip::Achievement, Util::FillNumber(row.des, row.param1));
}

// One event can advance several rows: earning Food counts towards both money_01 and money_02.
void CountRowsAbout(EAchievementTable table, const AchievementRow::Subject& subject, int64_t amount, bool save)
{
    for (const AchievementRow& row : Achievement::Rows())
        if (row.table == table && row.param2 == subject)
            Achievement_UpdateOneParam(row.key, amount, save);
}

void CompleteRowsFor(EAchievementTable table, int id, EDupType mode, bool save)
{
    for (const AchievementRow& row : Achievement::Rows())
        if (row.table == table && row.param1 == id && row.param2 == AchievementRow::Subject(mode))
            Achievement_UpdateNoParam(row.key, save);
}

// The result may view the argument, so it must not outlive that string. Animal towers all count as
// kAnyHero.
std::string_view KindOfTower(const std::string& towerType)
{
    return Tower_IsAnimal(towerType) ? kAnyHero : std::string_view(towerType);
}

} // namespace

void Achievement_RandomDay()
{
    Record& record = Record::GetInstance();
    record.ClearDayAchievement();
    std::vector<DayTaskRow> pool(Achievement::DayTasks().begin(), Achievement::DayTasks().end());
    for (int select = kTasksADay; select > 0 && !pool.empty(); --select) {
        Random::Seed(SeedFromTime(Clock::Epoch()));
        // A copy, because the erase below moves the pool's elements while it still compares with
        // this task.
        const DayTaskRow task = Random::Pick(pool);
        // Drops the picked task and its rivals: after day_1, day_2 cannot come up on the same day.
        std::erase_if(pool, [&](const DayTaskRow& other) { return other.conflictId == task.conflictId; });
        dbglog("select = {} selectKeyName = {} conflictId = {}", select, task.key, task.conflictId);
        record.SetDayAchievementKey(task.key);
    }
}

void Achievement_UpdateNoParam(const std::string& key, bool save)
{
    if (const AchievementRow* row = OpenRow(key))
        SetProgress(*row, row->Target(), save);
}

void Achievement_UpdateOneParam(const std::string& key, int64_t amount, bool save)
{
    if (const AchievementRow* row = OpenRow(key))
        SetProgress(*row, Record::GetInstance().GetAchievementNum(key) + amount, save);
}

void Achievement_UpdateLevel(int levelId, EDupType mode, bool save)
{
    CompleteRowsFor(EAchievementTable::level, levelId, mode, save);
}

void Achievement_UpdateStar(int chapterId, EDupType mode, bool save)
{
    if (Record::GetInstance().GetStarOfChapter(mode, chapterId) >= kStarsOfAChapter)
        CompleteRowsFor(EAchievementTable::star, chapterId, mode, save);
}

void Achievement_UpdateTowerKill(const std::string& towerType, int64_t amount, bool save)
{
    CountRowsAbout(EAchievementTable::towerkill, KindOfTower(towerType), amount, save);
}

void Achievement_UpdateGourmet(const std::string& towerType, int64_t amount, bool save)
{
    CountRowsAbout(EAchievementTable::gourmet, KindOfTower(towerType), amount, save);
}

void Achievement_UpdateMoney(ESaveNumType kind, int64_t amount, bool save)
{
    // The table has one row for all level buffs, under LevelBuff1, so each buff kind is counted as
    // that one.
    CountRowsAbout(EAchievementTable::money, IsLevelBuff(kind) ? ESaveNumType::LevelBuff1 : kind, amount, save);
}

void Achievement_UpdateBattle(const std::string& key, int64_t amount, bool save)
{
    Achievement_UpdateOneParam(key, amount, save);
}

void Achievement_UpdateBattle_4(int amount, bool save)
{
    if (const AchievementRow* row = OpenRow("battle_04"))
        SetProgress(*row, g_OneLevelList.battle_04 += amount, save);
}

void Achievement_UpdateFood(const std::string& key, int64_t amount, bool save)
{
    Achievement_UpdateOneParam(key, amount, save);
}

void Achievement_UpdateFood_fly(int64_t amount, bool save)
{
    Achievement_UpdateOneParam("food_07", amount, save);
}

void Achievement_UpdateFood_6(int foodHeld, bool save)
{
    // The description of food_06 has the number 10 written into it, so kFeastSize and that text
    // must change together.
    if (foodHeld >= kFeastSize)
        Achievement_UpdateNoParam("food_06", save);
}

void Achievement_UpdateCollect(const std::string& key, int64_t amount, bool save)
{
    Achievement_UpdateOneParam(key, amount, save);
}

} // namespace hg
