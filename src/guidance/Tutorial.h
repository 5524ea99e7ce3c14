// The tutorial engine: starts lessons when their conditions hold, one at a time, and records them when they end.
#pragma once

#include <string>

namespace hg {

struct TutorialEntry;

// The running lesson, or null. While one runs, the back key, pop-up entrances and unpausing are held back.
inline const TutorialEntry* g_CurTutorial = nullptr;
inline std::string g_CurTutorialName;

// The step that the lesson performs at its next call. It rests at kWaitingForTouch while a step is on show.
inline constexpr int kWaitingForTouch = 0;
inline int g_Step = kWaitingForTouch;

// Polled every half second for the life of the program.
void Tutorial_GlobalRun();
// Polled every tick of a battle.
void Tutorial_Run();
// Starts the named lesson if it can run now.
bool Tutorial_Trigger(const std::string& name);

enum class ELessonScope { ThisLevel, ForGood };

// Ends the running lesson, records it and resumes the battle.
void Tutorial_Finished(ELessonScope scope);
// The same without its remaining steps: for this level when the level's list started it, else for good.
void Tutorial_Skip();

} // namespace hg
