// The campaign's fixed tables (chapters, levels, rewards, level buffs) and the player's place in it.
#pragma once

#include "Enum.h"

#include <array>
#include <optional>

namespace hg {

inline constexpr int kChapterCount = 9;
inline constexpr int kLevelsPerChapter = 6;
inline constexpr int kLevelCount = kChapterCount * kLevelsPerChapter;
inline constexpr int kMaxStars = 3;

struct LevelEntry {
    int Id = 0; // 1 to 54 through the whole campaign
    const char* Name = "";
    int Star = kMaxStars;
};

// Chapters 6 to 9 have only an id and levels.
struct ChapterEntry {
    int Id = 0;
    std::array<LevelEntry, kLevelsPerChapter> Levels;
    const char* BtnName = "";
    const char* BtnIcon = "";
    const char* Name = "";
    const char* NameIcon = "";
    const char* ChapterBg = "";
    const char* Pic = "";
    std::optional<int> OpenStarsAtLv;   // the next chapter's first level
    std::optional<int> NeedStarsToOpen; // in the current mode
    const char* UnlockPrice = "";
    const char* PlayDescp = "";
    const char* StoryDescp = "";
    const char* SuggestDescp = "";
    std::array<const char*, 3> IntroTowers{"", "", ""};
    std::array<const char*, 1> IntroMonsters{""};
};

// One value for each play mode, as in info.RepeatStar[EDupType::Hard].
template <class T>
struct PerMode {
    std::array<T, 3> values;

    constexpr const T& operator[](EDupType mode) const { return values.at(static_cast<int>(mode) - 1); }
};

// A chapter's look, and the cakes that its levels pay.
struct ChapterInfo {
    const char* Bg = "";
    const char* StrengEft = "Ptgj"; // effect on towers inside a hero's aura
    std::array<const char*, 3> QuestIntro{};
    PerMode<std::array<int, kMaxStars>> Star{}; // for the first, second and third star, each paid once
    PerMode<int> RepeatStar{};                  // for a win that earns no new star
    PerMode<int> FullLife{};
    PerMode<int> ClearBuild{};
    PerMode<int> AllFruit{};

    // The level preview's one-line goal.
    const char* IntroFor(ELevelType type) const { return QuestIntro.at(static_cast<int>(type) - 1); }
    // What a win with that many stars pays when the best so far was bestStars.
    int CakesForStars(EDupType mode, int bestStars, int stars) const;
};

struct LevelBuff {
    int buffType = 0; // 1 to 4
    const char* name = "";
    const char* des = ""; // two lines
    const char* destip = "";
    const char* icon = "";
    int money = 0;
    ESaveNumType moneyType = ESaveNumType::Food;

    // The counted item that holds the player's stock of this buff.
    constexpr ESaveNumType Item() const
    {
        return static_cast<ESaveNumType>(static_cast<int>(ESaveNumType::LevelBuff1) + buffType - 1);
    }
};

// The arrays count from 0, ids from 1: g_Chapters[0] is chapter 1.
extern const std::array<ChapterEntry, kChapterCount> g_Chapters;
extern const std::array<ChapterInfo, kChapterCount> ChapterInfoConfig;
extern const std::array<LevelBuff, 4> LevelBuffConfig;

// How many chapters past the last opened one still show their level suggestion.
inline constexpr int g_ChapterSuggestShow = 2;

// Each gives null for an id outside the campaign.
const ChapterEntry* FindChapter(int chapterId);
const ChapterInfo* FindChapterInfo(int chapterId);
const LevelEntry* FindLevel(int levelId);

constexpr int ChapterOfLevel(int levelId)
{
    return (levelId + kLevelsPerChapter - 1) / kLevelsPerChapter;
}

// The mode, chapter and level that the player has chosen; not saved. The pointers are never null.
struct Progress {
    EDupType Hard = EDupType::Normal;
    int Star = 1;
    const ChapterEntry* Chapter = g_Chapters.data();
    const LevelEntry* Level = g_Chapters[0].Levels.data();

    // Chooses a level together with its chapter. An id outside the campaign changes nothing and gives false.
    bool SelectLevel(int levelId);
};

extern Progress g_Progress;

} // namespace hg
