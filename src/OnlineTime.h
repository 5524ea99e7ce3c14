// Counts the time that the game has been running, for the online-time rewards.
#pragma once

namespace hg {

// The seconds that the save does not hold yet.
inline int g_OnlineTime = 0;

// Runs every second, from start-up to the end of the program.
void Main_GlobalRun();

} // namespace hg
