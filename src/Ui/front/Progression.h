// What the front end's screens share, and the rules that open chapters, levels and the Hard mode.
#pragma once

#include "Campaign.h"
#include "engine/Node.h"

namespace hg {

inline constexpr int g_lockCount = 6;        // the level map ends after this many locked islands
inline constexpr int g_ShowHardMode = 5;     // Normal levels to pass before the mode buttons show
inline constexpr int g_UnlockHardMode = 10;  // and before Hard can be chosen
inline constexpr int g_ShowLvUpTipLevel = 6; // upgrade hints on the home and the hero show after this level
inline constexpr int g_ShowTouchBg = 100;    // up to this level the free tiles are always marked
inline constexpr int MainMapHeroTag = 666;   // the hero's model on an island
inline constexpr int kIslandStarTag = 21;    // the first of the stars above an island's button, one tag each

inline constexpr char kWelcomeLesson[] = "WelCome"; // until it is finished, the title leads straight to the map

inline bool g_OpenAllLevels = false; // a cheat
inline int g_ModeTag = 1;            // the island on which the hero stands, from 1
inline int g_SelectHero = 1;         // the hero in the main menu's carousel, from 1
inline int g_HeroIndex = 1;          // and the one that it last drew

// The `Center` of the level map and of the main menu, while each is shown.
inline Handle<> g_ChooseLvlUIWidget;
inline Handle<> g_ChooseHeroWidget;

// The level buffs picked for the next battle, in the order of LevelBuffConfig.
inline std::array<bool, 4> g_selectLevelBuf{};

enum class ELevelBuff { Power, Range, Money, FreeMoves };

inline bool IsLevelBuffPicked(ELevelBuff buff)
{
    return g_selectLevelBuf[static_cast<std::size_t>(buff)];
}

// The module's initialiser: turns the cheat off and forgets the picked buffs.
void ChooseLevelUI_Init();

enum class EChapterState {
    Open = 0,
    PreviousNotPassed = 1,
    StarsMissing = 2,
    ReadyToOpen = 3, // a tap on its first level opens it
};

// In the mode of g_Progress.
EChapterState ChooseLevelUI_GetChapterOpenState(const ChapterEntry& chapter);
// By the stars of that mode alone. Both positions count from 1.
bool ChooseLevelUI_IsLevelLocked(EDupType mode, int chapter, int position);
// In the mode of g_Progress: a Hard level whose Normal twin is locked; and the lock that the level map shows.
bool IsHeldBackByNormalTwin(int chapter, int position);
bool IsLevelLockedOnMap(int chapter, int position);

bool IsHardModeShown();
bool IsHardModeUnlocked();
// The toast for a tap on a level that the map shows locked, and for one on the locked Hard button.
std::string LockedLevelText(int chapter, int position);
std::string LockedHardModeText();

} // namespace hg
