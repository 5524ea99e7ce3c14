// The toast that announces a completed task or achievement.
#include "guidance/Achievement.h"

#include "GameSceneMgr.h"
#include "Globals.h"
#include "engine/Scheduler.h"
#include "util/Widgets.h"

#include <deque>
#include <utility>

namespace hg {
namespace {

constexpr Size kToastSize{280, 120};
constexpr Color kDarkRed{150, 40, 20};
constexpr double kTaskWrap = 160;
constexpr double kAchievementWrap = 140; // where their wording breaks, and never inside a number
constexpr double kPopSeconds = 0.2;      // each way
constexpr double kHoldSeconds = 0.6;
constexpr double kFadeSeconds = 1;

struct CompleteTip {
    ECompleteTip flag;
    std::string des;
};

// Its head is on the screen.
std::deque<CompleteTip> g_CompleteTipList;

NodePtr CreateToast(const CompleteTip& tip)
{
    const auto panel = KitPanel("achievements_reached.png", kToastSize, 30);
    panel->SetName("CompleteTip").SetCascade(true);
    const Vec2 top{kToastSize.width / 2, kToastSize.height + 2};
    panel->AddAt(KitSprite("bg_ribbon.png"), top)->SetScale(0.64);
    const bool isTask = tip.flag == ECompleteTip::DayTask;
    panel->AddAt(KitSprite(isTask ? "text_achieve_renwu.png" : "text_achieve_chengjiu.png"), top + Vec2{0, 2});
    panel->AddAt(KitSprite("icon_achievement.png"), {52, 56});

    const CompLabelRun text{.Txt = tip.des, .strokeSize = 3, .strokeColor = kDarkRed};
    panel->AddAt(CompLabel::CreateWithTable({.Context = {text},
                                             .Wrap = isTask ? kTaskWrap : kAchievementWrap,
                                             .fontSize = 18,
                                             .fontColor = kWhite,
                                             .strokeEnabled = true}),
                 {178, 54});
    return panel;
}

// A reward pop-up fills the middle of the screen, where the toast would cover it.
bool RewardIsShown()
{
    return SceneChild(ESceneTag::AddItem) != nullptr;
}

void ShowToast(const CompleteTip& tip)
{
    const auto toast = CreateToast(tip);
    toast->SetPosition(g_vSize.Center()).SetScale(0.2);
    toast->Run(Sequence(ScaleTo(kPopSeconds, 1.2), ScaleTo(kPopSeconds, 1.0), Delay(kHoldSeconds),
                        Parallel(MoveBy(kFadeSeconds, {0, 150}), FadeOut(kFadeSeconds)), RemoveSelf()));
    SetSceneChild(ESceneTag::MsgAchievement, toast);
}

// The head of the queue, from the time that its toast began. Its timer moves the queue on, because the toast and its
// actions may go with their scene.
struct Showing {
    bool started = false;
    double seconds = 0;
    Timer timer;
};
Showing g_Showing;

void ShowHeadOfQueue();

// A toast waits while a reward is shown, and one that a reward comes over starts again once the reward is closed.
void Watch(double seconds)
{
    if (RewardIsShown()) {
        if (std::exchange(g_Showing.started, false))
            RemoveSceneChild(ESceneTag::MsgAchievement);
        return;
    }
    if (!g_Showing.started) {
        ShowToast(g_CompleteTipList.front());
        g_Showing.started = true;
        g_Showing.seconds = 0;
        return;
    }
    g_Showing.seconds += seconds;
    if (g_Showing.seconds + kTimeSlack < 2 * kPopSeconds + kHoldSeconds + kFadeSeconds)
        return;
    g_Showing.timer.Cancel();
    g_CompleteTipList.pop_front();
    if (!g_CompleteTipList.empty())
        ShowHeadOfQueue();
}

void ShowHeadOfQueue()
{
    const bool now = !RewardIsShown();
    if (now)
        ShowToast(g_CompleteTipList.front());
    g_Showing = {.started = now, .seconds = 0, .timer = g_Scheduler.Every(0, Pausable::No, Watch)};
}

} // namespace

void AchievementCompleteTip(ECompleteTip kind, const std::string& text)
{
    g_CompleteTipList.push_back({kind, text});
    if (g_CompleteTipList.size() == 1)
        ShowHeadOfQueue();
}

} // namespace hg
