/*
 * Decides which chapters, levels and modes the player may enter, from the stars and passes in
 * Record. The map's lock joins three tests: the level before, the Normal twin when Hard is played,
 * and the state of the chapter. Nothing is cached here, so an answer follows the record and
 * g_Progress as they stand at the call. The cheat flag overrides the map's lock, the chapter
 * states and the pass counts, but not ChooseLevelUI_IsLevelLocked, which goes by the record alone.
 */
#include "Ui/front/Progression.h"

#include "Record.h"

namespace hg {
namespace {

int StarsAt(EDupType mode, int chapter, int position)
{
    return Record::GetInstance().GetLevelStar(mode, chapter, g_Chapters.at(chapter - 1).Levels.at(position - 1).Id);
}

bool HasPassedInNormal(int levels)
{
    return g_OpenAllLevels || Record::GetInstance().GetTotalPassCount(EDupType::Normal) >= levels;
}

} // namespace

void ChooseLevelUI_Init()
{
    g_OpenAllLevels = false;
    g_selectLevelBuf = {};
}

EChapterState ChooseLevelUI_GetChapterOpenState(const ChapterEntry& chapter)
{
    if (!chapter.NeedStarsToOpen || g_OpenAllLevels || chapter.Id == 1)
        return EChapterState::Open;
    const Record& record = Record::GetInstance();
    const EDupType mode = g_Progress.Hard;
    if (!record.IsChapterPass(mode, chapter.Id - 1))
        return EChapterState::PreviousNotPassed;
    if (record.GetOpenStateOfChapter(mode, chapter.Id) != 0)
        return EChapterState::Open;
    // Having exactly the needed stars is enough. The chapter still counts as closed on the map
    // until its open state is recorded.
    return record.GetCurStars(mode) < *chapter.NeedStarsToOpen ? EChapterState::StarsMissing
                                                               : EChapterState::ReadyToOpen;
}

bool ChooseLevelUI_IsLevelLocked(EDupType mode, int chapter, int position)
{
    // A level with a star of its own stays open, whatever the level before it shows.
    if (StarsAt(mode, chapter, position) > 0)
        return false;
    if (position > 1)
        return StarsAt(mode, chapter, position - 1) == 0;
    // Only the first level of a chapter gets here, and it depends on the chapter before; the very
    // first is always open.
    return chapter > 1 && !Record::GetInstance().IsChapterPass(mode, chapter - 1);
}

bool IsHeldBackByNormalTwin(int chapter, int position)
{
    return g_Progress.Hard == EDupType::Hard && ChooseLevelUI_IsLevelLocked(EDupType::Normal, chapter, position);
}

bool IsLevelLockedOnMap(int chapter, int position)
{
    if (g_OpenAllLevels)
        return false;
    return ChooseLevelUI_IsLevelLocked(g_Progress.Hard, chapter, position) ||
           IsHeldBackByNormalTwin(chapter, position) ||
           ChooseLevelUI_GetChapterOpenState(g_Chapters.at(chapter - 1)) != EChapterState::Open;
}

bool IsHardModeShown()
{
    return HasPassedInNormal(g_ShowHardMode);
}

bool IsHardModeUnlocked()
{
    return HasPassedInNormal(g_UnlockHardMode);
}

std::string LockedLevelText(int chapter, int position)
{
    return IsHeldBackByNormalTwin(chapter, position) ? "请先通关普通关卡！" : "该关卡未开启";
}

std::string LockedHardModeText()
{
    return "通关第" + std::to_string(g_UnlockHardMode) + "关后解锁";
}

} // namespace hg
