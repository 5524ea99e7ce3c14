// What a win is worth, and the pop-ups that hand it over.
#pragma once

#include "Ui/result/ResultScreens.h"
#include "battle/BattleClock.h"

namespace hg::ResultUI {

struct CakeReward {
    int count = 0;
    const char* path = ""; // the caption, a picture of the UI kit
};

int StarsFor(double seconds, StarLimits limits);

// Stores the result of the battle just won, grants its cakes and advances tasks and achievements.
std::vector<CakeReward> SettleWin(PlayedLevel level, int stars, double seconds);
int TotalCakes(const std::vector<CakeReward>& rewards);

// Shows rewards that are already granted, one tap each, and then the gift offer of the first levels.
void PresentRewards(std::vector<CakeReward> rewards, int levelId, std::function<void()> then);

} // namespace hg::ResultUI
