// The festival's tables: medals, login awards and the prize wheel.
#pragma once

#include "Ui/rewards/PrizeWheel.h"

namespace hg {

// A row is both a chance of a medal and something that medals buy.
struct MedalRow {
    int Chance = 0;
    int ChangeNeedNum = 0;
    int ChangeNum = 0;
    const char* Tpye = "FestivalGift1"; // the medal's fruit type
    GiveType ChangeTpye = GiveType::None;
    const char* icon = "";
    double scale = 1;
};

inline constexpr int NoDropChance = 9750;
extern const std::array<MedalRow, 4> FestivalConfig;

// A counted item has a number, a hero a tower type and a picture; the one gift is the forest chest.
struct DayAward {
    GiveType giveType = GiveType::None;
    int number = 0;
    const char* name = "";
    const char* icon = "";
    const char* Desp = "";
};

// In the order of the days; the last repeats for ever.
extern const std::array<DayAward, 8> DayAwardConfig;

const GiftPack& ForestChest();

inline constexpr int kFirstWinScore = 200;
inline constexpr int g_costScore = 500; // for one spin

// Anticlockwise round the wheel. The service may change the chances, which then hold until the game ends.
extern WheelPrizes Festival_GambleConfig;

} // namespace hg
