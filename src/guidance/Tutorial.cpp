/*
 * Runs lessons by polling, at most one at a time. A start stores the lesson, its name and its
 * origin in shared state, and later ticks call its run function until a step rests on a touch.
 * Ending it records the name, clears the lesson and then resumes the battle. Both pollers and the
 * trigger's timer go through the same tick, so any of them carries on a lesson that another
 * started.
 */
#include "guidance/Tutorial.h"

#include "GameSceneMgr.h"
#include "Record.h"
#include "battle/BattleState.h"
#include "battle/Pause.h"
#include "core/GameScene.h"
#include "core/GsMgr.h"
#include "engine/Scheduler.h"
#include "guidance/TutorialConfig.h"
#include "guidance/TutorialFun.h"
#include "guidance/TutorialLayer.h"
#include "util/DebugLog.h"

#include <set>

namespace hg {
namespace {

constexpr double kTriggerRunnerSeconds = 0.01;
// These may start in any scene.
constexpr const char* g_GlobalTutorial[] = {"PlayPreRound"};

Timer g_TutorialTriggerScheduler;
bool g_IsGlobal = false;              // the running lesson did not come from a level's list
std::set<std::string> g_UnknownNames; // each is logged once, though a list is walked every tick

bool HasFinished(const std::string& name, ELessonScope scope)
{
    return Record::GetInstance().TutorialHasFinished(name, scope == ELessonScope::ForGood);
}

// Asks the condition before it changes any state, so a refusal leaves nothing to undo.
bool TryToStart(const std::string& name, bool isGlobal)
{
    const TutorialEntry* lesson = FindTutorial(name);
    if (!lesson || !lesson->ConditionFun())
        return false;
    g_CurTutorial = lesson;
    g_CurTutorialName = name;
    g_IsGlobal = isGlobal;
    TutorialInUi_Init();
    return true;
}

// Records nothing by itself. It can run inside the very timer that it cancels, when that timer's
// tick ends the lesson.
void Stop()
{
    g_Step = kWaitingForTouch;
    g_CurTutorial = nullptr;
    RemoveSceneChild(ESceneTag::Tutorial);
    g_TutorialTriggerScheduler.Cancel();
}

void Tutorial_TriggerRuning()
{
    if (!g_CurTutorial)
        return;
    if (!g_CurTutorial->RunFun)
        Tutorial_Skip();
    else if (g_Step != kWaitingForTouch)
        g_CurTutorial->RunFun();
    else if (!Tutorial_GetTutorialNode())
        Stop(); // Its scene is gone, and with it the touch that it waits for. It may start again.
}

void WalkLevelList(const GameScene& scene)
{
    for (const auto& name : scene.GetLevelData().GetStrings("Tutorial")) {
        if (!FindTutorial(name)) {
            if (g_UnknownNames.insert(name).second)
                dbglog("TTTTTTTTTTTTTTTTTTTTTTTTTTTT Name {} Not Found", name);
        } else if (HasFinished(name, ELessonScope::ThisLevel)) {
            // This lesson has no RunFun, so the tick after its start already records it for the
            // level, and later walks come here.
            if (name == "TooMuchMoney")
                TutorialTooMuchMoney_Del(name);
        } else if (HasFinished(name, ELessonScope::ForGood) || TryToStart(name, false)) {
            return;
        }
    }
}

} // namespace

void Tutorial_Run()
{
    const GameScene* scene = GsMgr::GetGameScene();
    if (!g_GameStarted || !scene)
        return;
    // A running lesson goes on during a pause; only new starts from the level's list wait for it
    // to end.
    if (g_CurTutorial)
        Tutorial_TriggerRuning();
    else if (!scene->IsPause())
        WalkLevelList(*scene);
}

void Tutorial_GlobalRun()
{
    if (g_CurTutorial)
        return Tutorial_TriggerRuning();
    for (const char* name : g_GlobalTutorial)
        if (!HasFinished(name, ELessonScope::ForGood) && TryToStart(name, true))
            return;
}

bool Tutorial_Trigger(const std::string& name)
{
    if (g_CurTutorial || HasFinished(name, ELessonScope::ForGood) || !TryToStart(name, true))
        return false;
    // Drives the lesson outside battles too, without waiting for the half-second poll.
    g_TutorialTriggerScheduler = g_Scheduler.Every(kTriggerRunnerSeconds, Pausable::No, Tutorial_TriggerRuning);
    return true;
}

void Tutorial_Finished(ELessonScope scope)
{
    Record::GetInstance().TutorialOnFinish(g_CurTutorialName, scope == ELessonScope::ForGood);
    Stop();
    // Must follow Stop, because unpausing is held back while g_CurTutorial is set.
    GameScene_SetPause(false);
}

void Tutorial_Skip()
{
    Tutorial_Finished(g_IsGlobal ? ELessonScope::ForGood : ELessonScope::ThisLevel);
}

} // namespace hg
