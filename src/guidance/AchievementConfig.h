// The tables of daily tasks and achievements.
#pragma once

#include "Campaign.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace hg {

struct DayTaskRow {
    const char* key = "";
    int conflictId = 0;   // a day never has two tasks of one group
    const char* des = ""; // its "%d" stands for param1
    const char* icon = "";
    int param1 = 0; // the target
    int rewardNum = 0;
    ESaveNumType rewardMoneyType = ESaveNumType::Food;
};

// The bonus for completing all of a day's tasks.
struct DayTotal {
    int rewardNum = 50;
    ESaveNumType rewardMoneyType = ESaveNumType::Diamond;
};
inline constexpr DayTotal dayTotal;

// The tabs of the achievement screen. Each shows two of the tables below.
enum class EAchievementCategory { level, food, battle, collect };

enum class EAchievementTable {
    level,     // win level param1 in mode param2
    star,      // earn every star of chapter param1 in mode param2
    gourmet,   // feed param1 times a tower of type param2
    food,      // counted by its key
    towerkill, // kill param1 monsters with towers of type param2
    battle,    // counted by its key
    money,     // gain param1 of the counted item param2
    collect,   // counted by its key
};

inline constexpr int kStarsOfAChapter = kLevelsPerChapter * kMaxStars;
// Stands for every hero where a row names a tower type.
inline constexpr std::string_view kAnyHero = "Animal";

struct AchievementRow {
    using Subject = std::variant<std::monostate, EDupType, std::string_view, ESaveNumType>;

    EAchievementTable table = EAchievementTable::level;
    std::string key; // saves hold it, and the screen sorts by it
    std::string des; // a "%d" stands for param1
    std::string icon;
    int param1 = 1;
    Subject param2;
    int rewardNum = 0;
    ESaveNumType rewardMoneyType = ESaveNumType::Food;

    EAchievementCategory Category() const { return static_cast<EAchievementCategory>(static_cast<int>(table) / 2); }
    // The progress at which it is complete.
    int Target() const { return Category() == EAchievementCategory::level ? 1 : param1; }
};

namespace Achievement {

std::span<const DayTaskRow> DayTasks();
// In the order of their keys.
std::span<const AchievementRow> Rows();

} // namespace Achievement

// Each is null for an unknown key.
const DayTaskRow* FindDayTask(std::string_view key);
const AchievementRow* FindAchievement(std::string_view key);

} // namespace hg
