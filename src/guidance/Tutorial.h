// The tutorial engine: starts lessons when their conditions hold, and runs them step by step.
#pragma once

#include <string>

namespace hg {

struct TutorialEntry;

// The running lesson, or null. While one runs, the back key, pop-up entrances and unpausing are held back.
inline const TutorialEntry* g_CurTutorial = nullptr;

// Polled every half second for the life of the program.
void Tutorial_GlobalRun();
// Polled every tick of a battle.
void Tutorial_Run();
// Starts the named lesson if it can run now.
bool Tutorial_Trigger(const std::string& name);

} // namespace hg
