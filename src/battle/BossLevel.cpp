// The boss level's clock and entrance.
#include "battle/BossLevel.h"

#include "GameSceneMgr.h"
#include "Globals.h"
#include "Ui/battle/LevelSceneUI.h"
#include "battle/Monster.h"
#include "battle/Pause.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "guidance/TutorialFun.h"
#include "util/Widgets.h"

#include <algorithm>
#include <cmath>

namespace hg {
namespace {

// The home keeps the seconds that were added to the limit.
constexpr int kAddedTimeSlot = 0;

constexpr int kWarningSeconds = 30;
constexpr int kAlarmSeconds = 10;
constexpr Color kWarningColor{200, 0, 255};
constexpr Color kAlarmColor{255, 0, 0};
constexpr Vec2 kCountdownPlace{130, 25};

constexpr int kBannerZ = 1000;
constexpr int kBannerTag = 258;
constexpr int kHintAction = 258;
constexpr double kHintAfter = 1.8;
constexpr double kHintSeconds = 10;

constexpr int kPlaneZ = 10002;
constexpr int kCrateZ = 2001;
constexpr int kMostSlant = 15;
constexpr double kFlightMargin = 200;
constexpr double kDropDistance = 100;
constexpr double kPlaneSpeed = 700;
constexpr double kSpedUpPlane = 1.5;
constexpr double kPlaneWait = 1;
constexpr double kCrateFall = 0.5;

// The plane, from the start of the entrance until its crate has landed.
Handle<> g_EnteringPlane;

// Builds a fresh node for each redraw. The colour goes by the seconds left: 31 is white, 30 to 11
// have the warning colour, and from 10 down the alarm colour comes with a pulse.
NodePtr Countdown(int secondsLeft)
{
    const Color color = secondsLeft <= kAlarmSeconds     ? kAlarmColor
                        : secondsLeft <= kWarningSeconds ? kWarningColor
                                                         : kWhite;
    auto node = Node::Create();
    node->AddAt(KitSprite("hud_countdown.png"), {36, 0});
    node->Add(KitSprite("text_daojishi.png"), 100)->SetColor(color);
    node->AddAt(BitmapLabel::Create(kNumberFont, std::to_string(secondsLeft)), {53, 0}, 100)
        ->SetAnchor({0, 0.5})
        .SetScale(0.8)
        .SetColor(color);
    if (secondsLeft <= kAlarmSeconds)
        node->Run(Sequence(ScaleTo(SpeedUpTime(0.1), 1.6), ScaleTo(SpeedUpTime(0.3), 1.0)));
    return node;
}

void ShowCountdown(double secondsLeft)
{
    const auto hud = LevelSceneUI::Get();
    // The cast below cuts fractions, so 0.4 seconds left still shows a 0. At 0 or less nothing is
    // redrawn and the last countdown stays.
    if (!hud || secondsLeft <= 0)
        return;
    const auto bar = hud->Get("Image_Up/Hp");
    // The old countdown must go first, as the new one takes the same tag.
    bar->RemoveChild(kBossCountdownTag);
    bar->AddAt(Countdown(static_cast<int>(secondsLeft)), kCountdownPlace, kBossCountdownTag, kBossCountdownTag);
}

Monster* FindBoss(const GameScene& scene)
{
    for (auto* monster : scene.GetMonsters())
        if (monster->GetTypeName() == kBossType)
            return monster;
    return nullptr;
}

void ShowDeadlineHint()
{
    TutorialTooMuchMoney_Create({.Context = {{.Txt = "在", .fontSize = 18},
                                             {.Txt = "倒计时结束前", .fontSize = 20, .fontColor = kAlarmColor},
                                             {.Txt = "消灭所有怪物！", .fontSize = 18}},
                                 .Wrap = 300,
                                 .fontColor = kWhite},
                                true);
}

void EnablePauseButton(bool enabled)
{
    if (const auto hud = LevelSceneUI::Get())
        hud->Get<Button>("Button_Pause")->SetEnabled(enabled);
}

// Lets the crate fall from the plane to the gate. Its landing, not the plane's leaving, ends the
// entrance and undoes the pause and the disabled button of ELevelTypeBossStartAnim.
void DropCrate(GameScene& scene, Vec2 from)
{
    const auto crate = Model::Create("res/anim/pixiang/pixiang.anim.json", "pixiang");
    crate->RunAnim("Drop");
    crate->SetFlip(g_bossTypeFlip);
    g_bossTypePXTag = scene.GetTmxLayer()->AddAt(crate, from, kCrateZ);
    const auto land = [crate] {
        // From here on Boss_IsEntering is false, which also lets the watcher of HoldBeneathDialogs
        // remove itself at its next tick. The plane itself flies on.
        g_EnteringPlane = nullptr;
        ResumeUncoveredBattle();
        EnablePauseButton(true);
        crate->RunAnim("pixiang");
    };
    crate->Run(Sequence(MoveTo(kCrateFall, scene.GetBorn()->GetPosition()), Call(land)));
}

// The entrance is there to be seen. While a dialog that came up by itself stands over it, such as a save notice, the
// plane and its crate stop where they are, and they go on once it is answered.
void HoldBeneathDialogs(GameScene& scene)
{
    const Handle<> watcher = scene.Add(Node::Create());
    watcher->Run(Every(kTickSeconds, [watcher, held = std::make_shared<bool>(false)] {
        // Acts only when the cover comes or goes, so the parts are held or released once per
        // change and not on each tick.
        if (const bool covered = SceneChild(ESceneTag::Dialog) != nullptr; covered != *held) {
            *held = covered;
            for (const NodePtr& part : {g_EnteringPlane.Get(), g_bossTypePXTag.Get()})
                if (part)
                    HoldStill(*part, covered);
        }
        if (!Boss_IsEntering())
            watcher->Remove();
    }));
}

} // namespace

void Boss_TimeUpdate()
{
    const auto* scene = GsMgr::GetGameScene();
    if (!scene || scene->IsPause())
        return;
    ShowCountdown(Boss_GetGameTime() - scene->GetRunningTime());

    const int second = static_cast<int>(scene->GetRunningTime());
    const int interval = scene->GetLevelData().GetInt("EachSkillTime");
    // Second 0 is left out because 0 % interval is 0 as well. With an interval of 15, the seconds
    // 15, 30 and 45 are due. An interval of 0 means no skills and must not reach the modulo.
    if (second <= 0 || interval <= 0 || second % interval != 0)
        return;
    if (auto* boss = FindBoss(*scene); boss && boss->GetModel()->IsVisible())
        Boss_UseSkill(*boss);
}

int Boss_GetGameTime()
{
    const auto* scene = GsMgr::GetGameScene();
    if (!scene) {
        Log::Info("levelData is nil");
        return 0;
    }
    // With a GameTime of 90 and 10.7 added seconds the limit is 100, because the fraction is cut.
    // The sum is made on each call, so added time moves the deadline at once.
    return scene->GetLevelData().GetInt("GameTime") + static_cast<int>(scene->GetHome()->GetExtraArg(kAddedTimeSlot));
}

void Boss_AddTime(double seconds)
{
    const auto* scene = GsMgr::GetGameScene();
    if (auto* home = scene ? scene->GetHome() : nullptr)
        home->SetExtraArg(kAddedTimeSlot, home->GetExtraArg(kAddedTimeSlot) + seconds);
}

void Boss_OnDead()
{
    Log::Info("Boss_OnDead");
    Boss_CancelShields();
}

bool Boss_TeachesShields(const GameScene& scene)
{
    return std::ranges::count(scene.GetLevelData().GetStrings("Tutorial"), "TapShield") > 0;
}

void GameScene_DoAction()
{
    auto& scene = *GsMgr::GetGameScene();
    const Vec2 centre = g_vSize.Center();
    const Vec2 top{centre.x - 100, g_vSize.height - 50};
    scene.AddAt(OutlinedText("倒计时开始！", 30), centre + Vec2{0, 30}, kBannerZ, kBannerTag)
        ->SetScale(0.2)
        .Run(Sequence(ScaleTo(0.3, 1.0), Delay(1), Parallel(MoveTo(0.5, top), ScaleTo(0.5, 0.5)), RemoveSelf()));
    if (!Boss_TeachesShields(scene) || scene.GetDupType() != EDupType::Normal)
        return;
    // The hint of the attempt before a replay must not take this one away.
    scene.StopAction(kHintAction);
    // The hint comes up after 1.8 seconds and goes 10 seconds later. Both steps are one action
    // under one tag, so the StopAction above stops whichever is still to come.
    scene.Run(Sequence(After(kHintAfter, ShowDeadlineHint), After(kHintSeconds, [] { TutorialTooMuchMoney_Del(); })),
              kHintAction);
}

bool GameScene_IsOnlyBoss()
{
    const auto* scene = GsMgr::GetGameScene();
    if (!scene)
        return false;
    const auto waves = scene->GetLevelData().GetChildren("Monsters");
    // Only the first entry of the single wave is looked at; further monsters in it make no
    // difference.
    return waves.size() == 1 && waves.front().GetChildByIndex(0).GetString("Type") == kBossType;
}

// Lays a straight, slightly tilted line across the screen through the drop point. It is worked out
// in screen points, so that both ends lie outside the visible area, and then turned into map
// points.
PlaneFlight CreatePlaneAnim()
{
    const auto& scene = *GsMgr::GetGameScene();
    const auto& map = scene.GetTmxLayer();
    const auto plane = Model::Create("res/anim/flyquillard/flyquillard.anim.json", "flyquillard");
    plane->RunAnim("M");
    map->Add(plane, kPlaneZ, EPhy::Boss);

    const Vec2 gate = map->ToScreen(scene.GetBorn()->GetPosition());
    const double slope = std::tan(Radians(Random::Int(-kMostSlant, kMostSlant)));
    // The crate is let go 100 points from the gate, towards the middle of the screen. On a screen
    // 640 high, a gate at y 500 gives a drop at 400, and one at 200 gives 300.
    const Vec2 drop = gate + Vec2{0, gate.y > g_vSize.height / 2 ? -kDropDistance : kDropDistance};
    // At x = drop.x the slope term is 0, so the line meets the drop point whatever the angle.
    const auto onLine = [&](double x) { return map->FromScreen({x, drop.y + slope * (drop.x - x)}); };
    const Vec2 left = onLine(-kFlightMargin);
    const Vec2 right = onLine(g_vSize.width + kFlightMargin);

    // It enters on the side away from the gate.
    g_bossTypeFlip = gate.x <= g_vSize.width / 2;
    return {.plane = plane,
            .start = g_bossTypeFlip ? right : left,
            .end = g_bossTypeFlip ? left : right,
            .drop = map->FromScreen(drop)};
}

void ELevelTypeBossStartAnim()
{
    auto& scene = *GsMgr::GetGameScene();
    if (scene.GetLevelType() != ELevelType::Boss || GameScene_IsOnlyBoss())
        return;
    EnablePauseButton(false);
    GameScene_SetPause(true);
    scene.GetBorn()->GetModel()->SetVisible(false);

    const auto flight = CreatePlaneAnim();
    const double speed = kPlaneSpeed * (scene.IsSpeedUp() ? kSpedUpPlane : 1);
    g_EnteringPlane = flight.plane;
    // CreatePlaneAnim sets g_bossTypeFlip, so it has to run before this line.
    flight.plane->SetFlip(g_bossTypeFlip);
    // Each leg takes its length divided by the speed, which keeps the pace even: 1400 points at
    // 700 take 2 seconds, or about 1.33 at the sped-up 1050.
    flight.plane->SetPosition(flight.start)
        .Run(Sequence(Delay(kPlaneWait), MoveTo(Distance(flight.start, flight.drop) / speed, flight.drop),
                      Call([&scene, from = flight.drop] { DropCrate(scene, from); }),
                      MoveTo(Distance(flight.drop, flight.end) / speed, flight.end)));
    HoldBeneathDialogs(scene);
}

bool Boss_IsEntering()
{
    // A plane that was taken off the map before its crate landed, as in a rewind, no longer counts
    // as entering.
    const auto plane = g_EnteringPlane.Get();
    return plane && plane->InScene();
}

void Boss_RemoveCrate()
{
    if (const auto crate = g_bossTypePXTag.Get())
        crate->Remove();
}

void Boss_OnTimeBack(GameScene& scene)
{
    if (const auto hud = LevelSceneUI::Get()) {
        const auto bar = hud->Get<ProgressBar>("Image_Up/Hp");
        bar->SetPercent(100);
        bar->RemoveChild(kBossCountdownTag);
    }
    // The rewound attempt starts with the plain GameTime again, without the seconds added before.
    scene.GetHome()->SetExtraArg(kAddedTimeSlot, 0);
    scene.GetBorn()->GetModel()->SetVisible(false);
    // The old plane goes before the new entrance puts its own under the same tag. Its flight ends
    // with it, so it cannot drop another crate.
    scene.GetTmxLayer()->RemoveChild(EPhy::Boss);
    Boss_RemoveCrate();
    ELevelTypeBossStartAnim();
}

} // namespace hg
