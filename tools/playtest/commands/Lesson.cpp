// Commands for the lessons.
#include "guidance/Tutorial.h"
#include "playtest/Command.h"
#include "playtest/Lessons.h"

namespace hg {
namespace {

Json RunningLesson()
{
    // The name is reported only while a tutorial is running; otherwise the lesson is null.
    return Json::Object({{"lesson", g_CurTutorial ? Json(g_CurTutorialName) : Json()}});
}

const ScriptCommand kLesson("lesson", [](Driver& game, Words& words) {
    // The optional number is the longest wait; without it the limit is 0.
    game.WaitUntil([] { return g_CurTutorial != nullptr; }, words.IsEmpty() ? 0 : words.Number());
    return RunningLesson();
});

const ScriptCommand kFollow("follow", [](Driver& game, Words&) {
    FollowLesson(game);
    return RunningLesson();
});

} // namespace
} // namespace hg
