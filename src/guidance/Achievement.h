// Daily tasks and achievements: the rules that advance them, and the toast that announces one complete.
#pragma once

#include "Enum.h"

#include <cstdint>
#include <string>

namespace hg {

// Counts that belong to the running battle: emptied at set-up, kept in the wave snapshot.
struct OneLevelList {
    int GetAllfood = 0; // food picked
    int battle_04 = 0;  // hero skills paid with honey
};

inline OneLevelList g_OneLevelList;

// Replaces today's tasks by three new ones.
void Achievement_RandomDay();

enum class ECompleteTip { DayTask = 1, Achievement = 2 };

// Announcements wait their turn, and show one at a time in the middle of the screen.
void AchievementCompleteTip(ECompleteTip kind, const std::string& text);

// Each advances the open achievements that it matches. Pass save = false when a later call for the same event saves.
void Achievement_UpdateLevel(int levelId, EDupType mode, bool save);
void Achievement_UpdateStar(int chapterId, EDupType mode, bool save);
void Achievement_UpdateTowerKill(const std::string& towerType, int64_t amount, bool save);
void Achievement_UpdateGourmet(const std::string& towerType, int64_t amount, bool save);
void Achievement_UpdateMoney(ESaveNumType kind, int64_t amount, bool save);
void Achievement_UpdateBattle(const std::string& key, int64_t amount, bool save);
void Achievement_UpdateBattle_4(int amount, bool save);
void Achievement_UpdateFood(const std::string& key, int64_t amount, bool save);
void Achievement_UpdateFood_fly(int64_t amount, bool save);
void Achievement_UpdateFood_6(int foodHeld, bool save);
void Achievement_UpdateCollect(const std::string& key, int64_t amount, bool save);
// The two steps behind them: completing a row outright, and counting towards its target.
void Achievement_UpdateNoParam(const std::string& key, bool save);
void Achievement_UpdateOneParam(const std::string& key, int64_t amount, bool save);

} // namespace hg
