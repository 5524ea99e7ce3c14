// The money box: a tower that pays instead of fighting, and reads its buffs in a way of its own.
#pragma once

#include "core/ObjectId.h"

namespace hg {

class Tower;

// The type name of the shards that a broken box leaves on its tile.
inline constexpr char kMoneyBoxWreck[] = "MoneyBox_SP";

// The seconds between payments, one payment, and the break value, each with the box's buffs counted in.
double Tower_GetTime(const Tower& box, double seconds);
double Tower_GetAddMoney(const Tower& box, double amount);
double Tower_GetDellAddMoney(const Tower& box, double amount);

// Callbacks of the battle core.
void Tower_MoneyBoxUpdate(ObjectId id, double dt);
void Tower_OnRoundChanged(Tower& tower, int wave);

} // namespace hg
