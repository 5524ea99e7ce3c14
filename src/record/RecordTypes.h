// The values that the save record hands out. They are copies: changes go through the record's operations.
#pragma once

#include <cstdint>
#include <string>

namespace hg {

struct LevelResult {
    int WinCount = 0;
    int Star = 0;
    double BestTime = 0; // seconds; 0 until the level is won
    int FullLife = 0;
    int ClearBuild = 0;
    int EatAllFruit = 0;
    int FirstWin = 0;
};

struct LevelWinOutcome {
    bool isNewResult = false;
    bool wasFullStars = false;
};

struct NextLevel {
    int chapterId = 0;
    int position = 0; // within the chapter, from 1
    bool sameChapter = false;

    bool operator==(const NextLevel&) const = default;
};

struct EquipInUse {
    std::string type;
    int level = 1;
};

struct TreeState {
    int lvl = 1;
    int life = 0;
};

// A bought period in which replaying a wave costs no card. Dates are epoch seconds, 0 without the right.
struct ReplayRight {
    bool isBuyRestart = false;
    int64_t startDate = 0;
    int64_t endDate = 0;
};

// The days that a right still runs, the day begun counting whole: 0 without one, and from the second of its end date.
// The shop, the HUD's wave replay and the replay offer all go by this, so they agree to the second.
int64_t ReplayDaysLeft(const ReplayRight& right, int64_t now);

struct DayTask {
    std::string key;
    int64_t num = 0;
    bool isComplete = false;
    bool isGet = false;
};

struct SignInState {
    int loop = 1;            // the seven-day cycle, from 1
    int numberDay = 0;       // days signed in this cycle, 0 to 6
    std::string registerDay; // date text of the last sign-in
};

} // namespace hg
