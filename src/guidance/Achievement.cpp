#include "guidance/Achievement.h"

namespace hg {

// TODO: every body in this file.
const DayTaskRow* FindDayTask(const std::string&)
{
    return nullptr;
}

void Achievement_RandomDay() {}
void AchievementCompleteTip(ECompleteTip, const std::string&) {}
void Achievement_UpdateLevel(int, EDupType, bool) {}
void Achievement_UpdateStar(int, EDupType, bool) {}
void Achievement_UpdateTowerKill(const std::string&, int64_t, bool) {}
void Achievement_UpdateGourmet(const std::string&, int64_t, bool) {}
void Achievement_UpdateMoney(ESaveNumType, int64_t, bool) {}
void Achievement_UpdateBattle(const std::string&, int64_t, bool) {}
void Achievement_UpdateBattle_4(int, bool) {}
void Achievement_UpdateFood(const std::string&, int64_t, bool) {}
void Achievement_UpdateFood_fly(int64_t, bool) {}
void Achievement_UpdateFood_6(int, bool) {}
void Achievement_UpdateCollect(const std::string&, int64_t, bool) {}

} // namespace hg
