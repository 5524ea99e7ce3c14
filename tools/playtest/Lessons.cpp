/*
 * Taps through the running tutorial one step at a time, until none is left.
 */
#include "playtest/Lessons.h"

#include "guidance/Tutorial.h"
#include "playtest/Screen.h"

namespace hg {
namespace {

constexpr double kReadingSeconds = 0.4;
constexpr int kMostTouches = 50;

} // namespace

bool FollowLesson(Driver& game)
{
    if (!g_CurTutorial)
        return false;
    game.Wait(kReadingSeconds);
    // The first target on show gets the tap, so the finger goes before the button, and the whole
    // panel comes last.
    for (const char* target : {"Tutorial/Finger", "Tutorial/Continue", "Tutorial"}) {
        if (Screen::IsShown(target)) {
            game.Tap(target);
            break;
        }
    }
    return true;
}

void FinishLessons(Driver& game)
{
    // Gives up after the 51st step, so a stuck lesson cannot loop forever.
    for (int touches = 0; FollowLesson(game); ++touches)
        if (touches == kMostTouches)
            throw PlaytestError("the lesson " + g_CurTutorialName + " does not end");
}

} // namespace hg
