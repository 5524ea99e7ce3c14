// What the save record tells, and asks, the screens, the battle and the achievements, which it does not know.
#pragma once

#include "Enum.h"

#include <cstdint>
#include <optional>
#include <string>

namespace hg {

struct ChapterEntry;

class RecordListener {
public:
    virtual ~RecordListener() = default;

    // Some of a counted item was gained.
    virtual void OnGain(ESaveNumType, int64_t /*amount*/) {}
    // The count of cakes or diamonds may have changed.
    virtual void OnTreasureChanged() {}
    // Honey was asked for, whether or not there was any.
    virtual void OnHoneyUsed() {}
    virtual void OnHeroSelected() {}
    virtual void OnSkillLevelRaised(const std::string& /*heroType*/, int /*level*/) {}
    virtual void OnLevelWon(EDupType, int /*chapterId*/, int /*levelId*/) {}
    // A collection achievement moves one step on.
    virtual void OnCollected(const std::string& /*key*/, bool /*save*/) {}

    // A new day needs its tasks: the listener draws them and stores each with SetDayAchievementKey.
    virtual void DrawDayTasks() {}
    // The count that completes a daily task; nothing for an unknown key.
    virtual std::optional<int64_t> DayTaskTarget(const std::string& /*key*/) { return std::nullopt; }
    virtual void OnDayTaskComplete(const std::string& /*key*/) {}

    virtual bool IsChapterOpen(const ChapterEntry&) { return false; }
};

} // namespace hg
