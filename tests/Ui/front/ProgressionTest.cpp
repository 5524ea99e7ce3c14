/*
 * Plays campaign results into the save and then asks which chapters and levels the map would open.
 * Results go straight into the Record singleton without a battle, and g_Progress.Hard picks the
 * mode that the queries answer for. Each test moves one save forward step by step, so its
 * expectations rest on the wins before them and cannot be reordered.
 */
#include "Ui/front/Progression.h"

#include "Record.h"
#include "support/GameTest.h"

namespace hg {
namespace {

using Progression = GameTest;

// Levels are numbered through the whole campaign here, while IsLevelLockedOnMap counts within a
// chapter: level 10 is (2, 4).
void Win(EDupType mode, int firstLevel, int lastLevel, int stars)
{
    for (int level = firstLevel; level <= lastLevel; ++level)
        Record::GetInstance().OnLevelWin(mode, ChapterOfLevel(level), level, stars, 60);
}

EChapterState SecondChapter()
{
    return ChooseLevelUI_GetChapterOpenState(g_Chapters[1]);
}

TEST_F(Progression, AChapterNeedsItsPredecessorItsStarsAndATap)
{
    Start();
    EXPECT_FALSE(IsLevelLockedOnMap(1, 1));
    EXPECT_TRUE(IsLevelLockedOnMap(1, 2));
    EXPECT_EQ(SecondChapter(), EChapterState::PreviousNotPassed);
    Win(EDupType::Normal, 1, 6, 1);
    // Both sides of the star gate: levels 1-3 at two stars and 4-6 at one make 9, too few; level 4
    // at two makes 10, which suffices.
    Win(EDupType::Normal, 1, 3, 2);
    EXPECT_EQ(SecondChapter(), EChapterState::StarsMissing);
    Win(EDupType::Normal, 4, 4, 2);
    EXPECT_EQ(SecondChapter(), EChapterState::ReadyToOpen);
    EXPECT_TRUE(IsLevelLockedOnMap(2, 1));
    Record::GetInstance().SetOpenStateOfChapter(EDupType::Normal, 2, 1);
    EXPECT_FALSE(IsLevelLockedOnMap(2, 1));

    EXPECT_TRUE(IsLevelLockedOnMap(6, 1));
    Win(EDupType::Normal, 25, 30, 1);
    EXPECT_FALSE(IsLevelLockedOnMap(6, 1)) << "it has no star gate";
    g_Progress.Hard = EDupType::Hard;
    EXPECT_EQ(SecondChapter(), EChapterState::PreviousNotPassed);
}

TEST_F(Progression, HardFollowsNormal)
{
    Start();
    Win(EDupType::Normal, 1, 4, 3);
    Win(EDupType::Normal, 6, 6, 3);
    EXPECT_FALSE(IsHardModeShown()) << "a level behind a gap does not count";
    Win(EDupType::Normal, 5, 8, 3);
    EXPECT_TRUE(IsHardModeShown());
    EXPECT_FALSE(IsHardModeUnlocked());

    g_Progress.Hard = EDupType::Hard;
    // Hard levels 1-9 are won and the chapter is opened, so only the missing Normal win of level
    // 10 can still lock (2, 4).
    Win(EDupType::Hard, 1, 9, 3);
    Record::GetInstance().SetOpenStateOfChapter(EDupType::Hard, 2, 1);
    EXPECT_TRUE(IsLevelLockedOnMap(2, 4));
    EXPECT_EQ(LockedLevelText(2, 4), "请先通关普通关卡！");
    Win(EDupType::Normal, 9, 10, 3);
    EXPECT_FALSE(IsLevelLockedOnMap(2, 4));
    EXPECT_TRUE(IsHardModeUnlocked());

    g_OpenAllLevels = true;
    EXPECT_FALSE(IsLevelLockedOnMap(9, 6));
}

} // namespace
} // namespace hg
