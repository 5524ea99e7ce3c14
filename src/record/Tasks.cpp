// The record's tutorials, daily tasks and achievements.
#include "Record.h"
#include "engine/Services.h"
#include "record/RecordListener.h"
#include "util/Dates.h"
#include "util/DebugLog.h"

#include <algorithm>
#include <array>

namespace hg {
namespace {

constexpr char kTasks[] = "m_AchievementData";

// The achievements that count the other achievements.
constexpr std::array<std::string_view, 3> kTallies{"collect_06", "collect_07", "collect_08"};

const char* TutorialList(bool global)
{
    return global ? "m_GlobalTutorial" : "m_Tutorial";
}

Json NoProgress()
{
    return Json::Object({{"num", 0}, {"isComplete", false}, {"isGet", false}});
}

} // namespace

void Record::TutorialOnFinish(const std::string& name, bool global)
{
    Append(TutorialList(global), name);
}

bool Record::TutorialHasFinished(const std::string& name, bool global) const
{
    return ListHolds(TutorialList(global), name);
}

void Record::TutorialClear(bool global)
{
    m_Data.Set(TutorialList(global), Json::Array());
    Save();
}

// The way to the daily tasks that keeps them current: on the first use, or once the day has
// changed, it discards the old tasks and has the listener draw new ones. Any caller can therefore
// set off a draw.
Json& Record::TodaysTasks()
{
    Json& data = m_Data.Slot(kTasks);
    if (!data.Has("daySelect") || Util_IsChangeDay(data["preData"].AsInt64())) {
        // Dated first, because the draw comes back here to store each task.
        data.Set("preData", Clock::Epoch());
        // Also leaves an empty daySelect in place. Without it, the calls that come back during the
        // draw would find the key missing and start another draw.
        ClearDayAchievement();
        m_Listener->DrawDayTasks();
    }
    return data.Slot("daySelect");
}

// Hands out copies, and skips stored tasks whose key the listener no longer knows.
std::vector<DayTask> Record::GetDayAchievement()
{
    std::vector<DayTask> tasks;
    for (const auto& [key, task] : TodaysTasks().Members())
        if (m_Listener->DayTaskTarget(key))
            tasks.push_back({key, task["num"].AsInt64(), task["isComplete"].AsBool(), task["isGet"].AsBool()});
    return tasks;
}

// Counts only for tasks drawn today and not yet complete. Progress is not capped at the target: 4
// of 5 plus 3 is stored as 7 and completes the task. Without a known target the count still rises,
// but the task stays open.
void Record::ChangeDayAchievement(const std::string& key, int64_t amount, bool save)
{
    Json& tasks = TodaysTasks();
    if (!tasks.Has(key) || tasks[key]["isComplete"].AsBool())
        return;
    Json& task = tasks.Slot(key);
    const int64_t progress = task["num"].AsInt64() + amount;
    task.Set("num", progress);
    if (const auto target = m_Listener->DayTaskTarget(key); target && progress >= *target) {
        task.Set("isComplete", true);
        m_Listener->OnDayTaskComplete(key);
    }
    if (save)
        Save();
}

void Record::SetDayAchievementKey(const std::string& key)
{
    TodaysTasks().Set(key, NoProgress());
    Save();
}

// Does not save; the draw that follows in TodaysTasks saves with each task it stores.
void Record::ClearDayAchievement()
{
    Json& data = m_Data.Slot(kTasks);
    data.Set("daySelect", Json::Object());
    data.Set("allDayTaskGet", false);
}

// Goes to the stored tasks directly and not through TodaysTasks, so marking a reward as taken
// never sets off a new draw, even if the day has just changed.
void Record::SetDayTaskGet(const std::string& key)
{
    if (!m_Data[kTasks]["daySelect"].Has(key))
        return;
    m_Data.Slot(kTasks).Slot("daySelect").Slot(key).Set("isGet", true);
    Save();
}

bool Record::GetDayAllTaskGet() const
{
    return m_Data[kTasks]["allDayTaskGet"].AsBool();
}

void Record::SetDayAllTaskGet()
{
    m_Data.Slot(kTasks).Set("allDayTaskGet", true);
    Save();
}

// Creates the entry on first use, so even the Get functions built on it can add a key to the
// record, and cannot be const.
Json& Record::AchievementEntry(const std::string& key)
{
    Json& entry = m_Data.Slot(kTasks).Slot("achievement").Slot(key);
    if (entry.IsNull())
        entry = NoProgress();
    return entry;
}

int64_t Record::GetAchievementNum(const std::string& key)
{
    // This check has to come first, because AchievementEntry creates the key and it would no
    // longer be missing.
    if (!m_Data[kTasks]["achievement"].Has(key))
        dbglog("{}", key);
    return AchievementEntry(key)["num"].AsInt64();
}

bool Record::GetAchievementComplete(const std::string& key)
{
    return AchievementEntry(key)["isComplete"].AsBool();
}

bool Record::GetAchievementGet(const std::string& key)
{
    return AchievementEntry(key)["isGet"].AsBool();
}

void Record::SetAchievementNum(const std::string& key, int64_t progress, bool save)
{
    AchievementEntry(key).Set("num", progress);
    if (save)
        Save();
}

// Completion is final: once set, later calls return at once, whatever they pass, so an achievement
// moves the tallies on only once after it is complete.
void Record::SetAchievementComplete(const std::string& key, bool complete, bool save)
{
    if (GetAchievementComplete(key))
        return;
    // A tally does not count itself or the other tallies; otherwise completing one would move all
    // three on again.
    if (std::ranges::count(kTallies, key) == 0)
        for (const std::string_view tally : kTallies)
            m_Listener->OnCollected(std::string(tally), save);
    // The entry is looked up only now, because the listener's calls may have added entries, and an
    // older reference might not survive that.
    AchievementEntry(key).Set("isComplete", complete);
    if (save)
        Save();
}

void Record::SetAchievementGet(const std::string& key, bool claimed, bool save)
{
    AchievementEntry(key).Set("isGet", claimed);
    if (save)
        Save();
}

} // namespace hg
