// The number slots of objects that both the core and the game's rules read.
#pragma once

namespace hg {

inline constexpr int kDenMoneySlot = 0;
inline constexpr int kDenPeriodSlot = 1;

inline constexpr int kSpawnIntervalSlot = 0;
inline constexpr int kSpawnTimerSlot = 1;
inline constexpr int kSpawnsLeftSlot = 2;
inline constexpr int kSpawnLifeSlot = 3;
inline constexpr int kSpawnSpeedSlot = 4;

inline constexpr int kFruitPickedSlot = 0;  // 1 once picked
inline constexpr int kFruitSpentSlot = 2;   // kFruitSpent once eaten or expired
inline constexpr int kFruitAmountSlot = 3;  // a clock item's seconds
inline constexpr int kFruitPendingSlot = 4; // 1 on a clock item that will pick itself, and on food that the player fed
inline constexpr double kFruitSpent = 100;

} // namespace hg
