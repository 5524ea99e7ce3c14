// The marks that light up along the monsters' path before the first wave.
#include "battle/LevelIntro.h"
#include "core/Effect.h"
#include "core/GameScene.h"
#include "core/GsMgr.h"
#include "core/ObjMgr.h"

#include <utility>

namespace hg {
namespace {

constexpr double kPassSeconds = 1.8;
constexpr double kRunSeconds = 1.5; // for the light to run down the whole path
constexpr double kMarkSeconds = 0.5;
// The first pass counts up from 0 and a repeating one from 100, so the timer is above 0 during a
// repeat and its value alone tells the two apart.
constexpr double kRepeatingPass = 100; // the timer's value when a repeating pass begins
constexpr int kMarksZ = 100;
constexpr int kBackgroundZ = 50;

// The centre of each tile after the first, and the points halfway between them.
std::vector<Vec2> MarkPoints(const WayPath& path)
{
    std::vector<Vec2> points;
    // A path of n tiles gives 2n - 3 points: 4 tiles have 3 centres after the first and 2 halfway
    // points, 5 in all.
    if (path.GetTileCount() <= 2)
        return points;
    for (int index = 1; index < path.GetTileCount(); ++index) {
        const Vec2 centre = kMapGrid.CenterOf(path.GetTile(index));
        // The centre goes in last each round, so the last point is still the previous tile's
        // centre here.
        if (!points.empty())
            points.push_back(Lerp(points.back(), centre, 0.5));
        points.push_back(centre);
    }
    return points;
}

void RemoveHolder(std::optional<int>& tag)
{
    if (const auto* scene = GsMgr::GetGameScene(); scene && tag)
        scene->GetTmxLayer()->RemoveChild(*tag);
    // The tag is cleared even without a scene, so a second call does nothing.
    tag.reset();
}

void GameScene_CreateStartAnim(GameScene& scene, double dt)
{
    // This step takes the timer off 0, which sends the next tick to GameScene_UpdateStartAnim
    // instead of building the marks again.
    scene.SetStartAnimTimer(scene.GetStartAnimTimer() + dt);
    auto& ids = ObjMgr::GetInstance();
    g_StartAnimData = {.m_StartAnimTag = ids.GetNextObjectId(), .m_BgAnimTag = ids.GetNextObjectId()};
    const auto marks = scene.GetTmxLayer()->Add(Node::Create(), kMarksZ, *g_StartAnimData.m_StartAnimTag);
    const auto background = scene.GetTmxLayer()->Add(Node::Create(), kBackgroundZ, *g_StartAnimData.m_BgAnimTag);

    const auto& path = scene.GetWayPath(0);
    // With 10 tiles a step is 0.075 s, and the last of the 17 marks has a delay of 1.275 s.
    const double step = kRunSeconds / (2 * path.GetTileCount());
    double delay = 0;
    Vec2 previous = kMapGrid.CenterOf(path.GetTile(0));
    for (const Vec2 point : MarkPoints(path)) {
        delay += step;
        // The exchange yields the point before and stores this one, so the first mark is turned
        // along the line from tile 0.
        const double heading = -(point - std::exchange(previous, point)).Angle();
        marks->AddAt(Effect::Create("PathTip", {.life = kMarkSeconds, .delay = delay}), point)->SetRotation(heading);
        background->AddAt(Effect::Create("PathTipBg"), point)->SetRotation(heading);
    }
}

void GameScene_UpdateStartAnim(GameScene& scene, double dt)
{
    scene.SetStartAnimTimer(scene.GetStartAnimTimer() + dt);
    if (scene.GetStartAnimTimer() <= kPassSeconds)
        return;
    GsMgr_OnSceneIntro(scene);
    // The background marks stay after the pass; GameScene_RemoveStartAnim takes them away.
    RemoveHolder(g_StartAnimData.m_StartAnimTag);
}

} // namespace

void GameScene_OnStartAnimUpdate(double dt)
{
    auto& scene = *GsMgr::GetGameScene();
    if (scene.GetStartAnimTimer() == 0)
        GameScene_CreateStartAnim(scene, dt);
    else
        GameScene_UpdateStartAnim(scene, dt);
}

void GameScene_ContinuteStartAnim(double dt)
{
    auto& scene = *GsMgr::GetGameScene();
    const double timer = scene.GetStartAnimTimer();
    if (timer <= kRepeatingPass + kPassSeconds) {
        // A timer left at 1.9 by the first pass jumps to 100 + dt, and new marks follow only once
        // it exceeds 101.8.
        scene.SetStartAnimTimer(std::max(timer, kRepeatingPass) + dt);
        return;
    }
    // The old holders must go first, because creating new ones overwrites the only record of their
    // tags.
    GameScene_RemoveStartAnim();
    scene.SetStartAnimTimer(kRepeatingPass);
    GameScene_CreateStartAnim(scene, dt);
}

void GameScene_RemoveStartAnim()
{
    RemoveHolder(g_StartAnimData.m_StartAnimTag);
    RemoveHolder(g_StartAnimData.m_BgAnimTag);
}

} // namespace hg
