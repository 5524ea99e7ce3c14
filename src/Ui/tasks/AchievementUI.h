// The achievement screen: four tabs of goals, and their rewards.
#pragma once

namespace hg {

void OpenAchievementUI();

} // namespace hg
