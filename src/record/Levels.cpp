// The record's level results, and the progress through the campaign that follows from them.
#include "Campaign.h"
#include "Record.h"
#include "core/Tower.h"
#include "record/RecordListener.h"
#include "util/DebugLog.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace hg {
namespace {

// Mode values count from 1 while the list of modes counts from 0, so the mode of value 1 is
// element 0. A value of 0 must not come here: the unsigned result would wrap round to the largest
// index.
std::size_t IndexOf(EDupType mode)
{
    return static_cast<std::size_t>(mode) - 1;
}

// Read path to a chapter's results: mode first, then the chapter's number as a text key. The data
// is const here, so asking about a chapter never played adds nothing to the save. EditChapter is
// the counterpart that creates.
const Json& ChapterOf(const Json& data, EDupType mode, int chapterId)
{
    return data["m_Chapters"][IndexOf(mode)][std::to_string(chapterId)];
}

const Json& ResultOf(const Json& data, EDupType mode, int chapterId, int levelId)
{
    return ChapterOf(data, mode, chapterId)[std::to_string(levelId)];
}

// Makes the path to a chapter where it is missing. The list only grows: with one mode stored,
// asking for element 1 adds one empty object, and asking for element 0 changes nothing. The
// reference points into m_Chapters, so use it before the list is resized or replaced.
Json& EditChapter(Json& data, EDupType mode, int chapterId)
{
    std::vector<Json>& modes = data.Slot("m_Chapters").EditItems();
    modes.resize(std::max(modes.size(), IndexOf(mode) + 1), Json::Object());
    return modes[IndexOf(mode)].Slot(std::to_string(chapterId));
}

// A level without a result, or with a value of another type, becomes an empty object. Callers can
// therefore set keys at once, and can still recognise a new result by its missing keys.
Json& EditResult(Json& data, EDupType mode, int chapterId, int levelId)
{
    Json& result = EditChapter(data, mode, chapterId).Slot(std::to_string(levelId));
    if (!result.IsObject())
        result = Json::Object();
    return result;
}

// An unknown chapter gives an empty span, so the loops over levels below count 0 for it and need
// no check of their own.
std::span<const LevelEntry> LevelsOf(int chapterId)
{
    const ChapterEntry* chapter = FindChapter(chapterId);
    return chapter ? chapter->Levels : std::span<const LevelEntry>{};
}

int SumOverChapters(auto valueOfChapter)
{
    int sum = 0;
    for (const ChapterEntry& chapter : g_Chapters)
        sum += valueOfChapter(chapter.Id);
    return sum;
}

// Passes the result through unchanged, so that each exit of GetNextLevel can log and return in one
// expression. The level id goes to the log only.
NextLevel Logged(const char* outcome, NextLevel next, int levelId)
{
    dbglog("^^^^^  GetNextLevelResult {} >>>>   ChapId {}  LvId {}  MapId {}", outcome, next.chapterId, next.position,
           levelId);
    return next;
}

} // namespace

// With create, a missing result is added as an empty object and a value is always returned;
// without it, a level that has no result gives nothing. The added object is not saved here, and as
// it has no WinCount, OnLevelWin still takes the next win as a new result.
std::optional<LevelResult> Record::GetLevelData(EDupType mode, int chapterId, int levelId, bool create)
{
    const Json& result =
        create ? EditResult(m_Data, mode, chapterId, levelId) : ResultOf(m_Data, mode, chapterId, levelId);
    if (!result.IsObject())
        return std::nullopt;
    return LevelResult{
        .WinCount = result["WinCount"].AsInt(),
        .Star = result["Star"].AsInt(),
        .BestTime = result["BestTime"].AsDouble(),
        .FullLife = result["FullLife"].AsInt(),
        .ClearBuild = result["ClearBuild"].AsInt(),
        .EatAllFruit = result["EatAllFruit"].AsInt(),
        .FirstWin = result["FirstWin"].AsInt(),
    };
}

int Record::GetLevelStar(EDupType mode, int chapterId, int levelId) const
{
    return ResultOf(m_Data, mode, chapterId, levelId)["Star"].AsInt();
}

// Counts a win, keeps the better time and stars, and tells how things stood before. A result
// without WinCount is replaced as a whole, so counters raised before the first win do not outlast
// it: the Add functions belong after this call.
LevelWinOutcome Record::OnLevelWin(EDupType mode, int chapterId, int levelId, int stars, double seconds)
{
    Json& result = EditResult(m_Data, mode, chapterId, levelId);
    const bool isNewResult = !result.Has("WinCount");
    if (isNewResult)
        result = Json::Object({{"BestTime", 0},
                               {"ClearBuild", 0},
                               {"EatAllFruit", 0},
                               {"FullLife", 0},
                               {"LoseCount", 0},
                               {"Star", 0},
                               {"WinCount", 0}});

    result.Set("WinCount", result["WinCount"].AsInt() + 1);
    // The old best is cut to whole seconds before comparing, so a gain within the same second does
    // not count. With 42.7 stored, 42.3 is not below 42 and 42.7 stays, while 41.9 replaces it. A
    // best of 0 stands for no time yet.
    const double shownBest = std::trunc(result["BestTime"].AsDouble());
    if (seconds < shownBest || shownBest == 0)
        result.Set("BestTime", seconds);
    // Read before the new stars are stored, because wasFullStars must describe the level before
    // this win. A worse replay never lowers the stars: 3 stored and 1 won stays 3.
    const int bestStars = result["Star"].AsInt();
    result.Set("Star", std::max(bestStars, stars));

    // The listener hears of the win once the result is up to date, and before the save, so what it
    // changes in the record is in place when Save runs. The reference to the result is not used
    // after this call.
    m_Listener->OnLevelWon(mode, chapterId, levelId);
    Save();
    return {.isNewResult = isNewResult, .wasFullStars = bestStars == kMaxStars};
}

// These are counters rather than flags: each call adds 1, and a missing counter starts from 0. The
// matching questions test for at least 1, so a second raise leaves their answer as it was.
void Record::RaiseLevelCounter(EDupType mode, int chapterId, int levelId, const char* counter)
{
    Json& result = EditResult(m_Data, mode, chapterId, levelId);
    result.Set(counter, result[counter].AsInt() + 1);
    Save();
}

bool Record::IsFirstWin(EDupType mode, int chapterId, int levelId) const
{
    return ResultOf(m_Data, mode, chapterId, levelId)["FirstWin"].AsInt() >= 1;
}

void Record::AddFirstWin(EDupType mode, int chapterId, int levelId)
{
    RaiseLevelCounter(mode, chapterId, levelId, "FirstWin");
}

bool Record::IsFullLife(EDupType mode, int chapterId, int levelId) const
{
    return ResultOf(m_Data, mode, chapterId, levelId)["FullLife"].AsInt() >= 1;
}

void Record::AddFullLife(EDupType mode, int chapterId, int levelId)
{
    RaiseLevelCounter(mode, chapterId, levelId, "FullLife");
}

bool Record::IsClearBuild(EDupType mode, int chapterId, int levelId) const
{
    return ResultOf(m_Data, mode, chapterId, levelId)["ClearBuild"].AsInt() >= 1;
}

void Record::AddClearBuild(EDupType mode, int chapterId, int levelId)
{
    RaiseLevelCounter(mode, chapterId, levelId, "ClearBuild");
}

bool Record::IsEatAllFruit(EDupType mode, int chapterId, int levelId) const
{
    return ResultOf(m_Data, mode, chapterId, levelId)["EatAllFruit"].AsInt() >= 1;
}

void Record::AddEatAllFruit(EDupType mode, int chapterId, int levelId)
{
    RaiseLevelCounter(mode, chapterId, levelId, "EatAllFruit");
}

bool Record::IsChapterPass(EDupType mode, int chapterId) const
{
    return GetPassLevelCount(mode, chapterId) == kLevelsPerChapter;
}

// Counts the unbroken run of levels with a star from the start of the chapter. Stars of 3, 2, 0, 1
// give 2: the loop stops at the third level, and the star on the fourth is not counted.
int Record::GetPassLevelCount(EDupType mode, int chapterId) const
{
    int passed = 0;
    for (const LevelEntry& level : LevelsOf(chapterId)) {
        if (GetLevelStar(mode, chapterId, level.Id) < 1)
            break;
        ++passed;
    }
    return passed;
}

int Record::GetTotalPassCount(EDupType mode) const
{
    return SumOverChapters([&](int chapterId) { return GetPassLevelCount(mode, chapterId); });
}

int Record::GetStarOfChapter(EDupType mode, int chapterId) const
{
    int stars = 0;
    for (const LevelEntry& level : LevelsOf(chapterId))
        stars += GetLevelStar(mode, chapterId, level.Id);
    return stars;
}

int Record::GetCurStars(EDupType mode) const
{
    const int stars = SumOverChapters([&](int chapterId) { return GetStarOfChapter(mode, chapterId); });
    dbglog("^^^^^^^^^GetCurStars: {}", stars);
    return stars;
}

// The most stars that the chapter offers, taken from the campaign table and not from the save.
// GetStarOfChapter is the count of those won.
int Record::GetTotalStarOfChapter(int chapterId) const
{
    int stars = 0;
    for (const LevelEntry& level : LevelsOf(chapterId))
        stars += level.Star;
    return stars;
}

int Record::GetTotalStars() const
{
    const int stars = SumOverChapters([&](int chapterId) { return GetTotalStarOfChapter(chapterId); });
    dbglog("^^^^^^^^^GetTotalStars: {}", stars);
    return stars;
}

// Finds the first level without a star in normal mode and answers the one before it. Stars on
// levels 1 to 4 give 4; a new record would give 0 and is raised to 1; stars on every level give
// the last level.
int Record::GetOpenLastLevel() const
{
    for (int levelId = 1; levelId <= kLevelCount; ++levelId)
        if (GetLevelStar(EDupType::Normal, ChapterOfLevel(levelId), levelId) == 0)
            return std::max(levelId - 1, 1);
    return kLevelCount;
}

NextLevel Record::GetNextLevel(int chapterId, int levelId) const
{
    dbglog("^^^^^  GetNextLevel  {}  {} ", chapterId, levelId);
    const bool isInChapter = FindLevel(levelId) && ChapterOfLevel(levelId) == chapterId;
    // Level ids run on through the chapters, so the levels of earlier chapters are taken off. If a
    // chapter had ten levels, level 13 of chapter 2 would be at position 3. A level that is not in
    // the given chapter counts as position 1 and goes straight on to the check of the next
    // chapter.
    const int position = isInChapter ? levelId - (chapterId - 1) * kLevelsPerChapter : 1;
    if (isInChapter && position < kLevelsPerChapter)
        return Logged("Same Chap", {chapterId, position + 1, true}, levelId + 1);

    const ChapterEntry* next = FindChapter(chapterId + 1);
    if (!next)
        return Logged("No Chap", {chapterId, position, false}, levelId);
    // With no next chapter, or a closed one, the caller gets its own chapter and position back.
    // sameChapter is false there too, so only an unchanged chapterId tells these cases from a step
    // into the next chapter.
    if (!m_Listener->IsChapterOpen(*next))
        return Logged("NextChap is Not Open", {chapterId, position, false}, levelId);
    return Logged("Next Chap", {next->Id, 1, false}, next->Levels.front().Id);
}

int Record::GetOpenStateOfChapter(EDupType mode, int chapterId) const
{
    return ChapterOf(m_Data, mode, chapterId)["m_OpenedByPay"].AsInt();
}

void Record::SetOpenStateOfChapter(EDupType mode, int chapterId, int mark)
{
    EditChapter(m_Data, mode, chapterId).Set("m_OpenedByPay", mark);
    Save();
}

// Leaves one empty object for each of the two modes, which also drops the chapters' m_OpenedByPay
// marks. g_Progress lies outside the saved data and has to be cleared separately.
void Record::ResetChapters()
{
    m_Data.Set("m_Chapters", Json::Array({Json::Object(), Json::Object()}));
    Save();
    g_Progress = {};
}

// A tower type that the tower config lacks counts as not exchanged, even if the save still carries
// its mark.
bool Record::IsExChange(const std::string& towerType) const
{
    return Tower::GetTowerConfig().Has(towerType) && m_Data["m_ShiPing"]["m_ExchangeShiPing"][towerType].AsInt() == 1;
}

} // namespace hg
