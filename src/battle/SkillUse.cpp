/*
 * Takes over when the cut-in ends: the skill is paid for and then starts, either at once or by way
 * of a prelude for the types Bear3 and Bear5. A prelude pauses the battle, puts its pictures on a
 * layer under the Mask tag and runs a tagged action on the scene; that action is also what
 * IsSkillPreludePlaying looks for. LetGoOfThePause ends both preludes, but at different points:
 * the whirlwind's skill starts during the pause, the time stop's after it.
 */
#include "battle/SkillUse.h"

#include "GameSceneMgr.h"
#include "Globals.h"
#include "Record.h"
#include "battle/HeroSkill.h"
#include "battle/Pause.h"
#include "battle/Tower.h"
#include "core/Core.h"
#include "engine/Particles.h"

namespace hg {
namespace {

// The action on the scene that holds the pause for a prelude.
constexpr int kPreludeAction = 1;
constexpr int kSkillFlashZ = 100;

constexpr int kWhirlCount = 4;
constexpr double kWhirlRadius = 140;
constexpr double kWhirlSeconds = 0.5;
// The skill starts at 0.42, just before the whirls meet at 0.5, and their layer stays until 0.66.
constexpr double kWhirlStrikesAt = 0.42;
constexpr double kWhirlEndsAt = 0.66;
constexpr double kClockSeconds = 1.6;

struct ClockFace {
    Vec2 offset;
    double scale;
};

constexpr ClockFace kClockFaces[] = {
    {{0, 0}, 1.5},     {{-400, -300}, 1},   {{-400, 300}, 1},   {{400, -300}, 1},   {{400, 300}, 1},
    {{300, 200}, 0.5}, {{-300, -200}, 0.5}, {{-300, 200}, 0.5}, {{300, -200}, 0.5},
};

// The prelude ends: it holds the pause no longer, and the battle resumes unless something else covers it.
void LetGoOfThePause(GameScene& scene)
{
    // Stopped first: while the action is on the scene, the prelude still counts as holding the
    // pause.
    scene.StopAction(kPreludeAction);
    ResumeUncoveredBattle();
}

void StartSkill()
{
    // Runs from delayed actions too, so the hero is looked up again and may be missing.
    if (auto* hero = Tower_GetAnimalTower())
        Tower_UseSkill(*hero, false);
}

NodePtr NewPreludeLayer()
{
    auto layer = Node::Create();
    SetSceneChild(ESceneTag::Mask, layer);
    return layer;
}

// Tries a monster near the home, then a tile of the first path, then the place of birth. The tile
// has index 2, so a path of two tiles is too short and three are enough.
Vec2 WhirlTarget(const GameScene& scene, const Tower& hero)
{
    constexpr int kFallbackTile = 2;
    if (const auto* monster = hero.FindMonsterNearHome())
        return monster->GetPosition();
    const auto& path = scene.GetWayPath(0);
    return path.GetTileCount() > kFallbackTile ? kMapGrid.CenterOf(path.GetTile(kFallbackTile))
                                               : scene.GetBorn()->GetFixPosition();
}

// Turns half a circle clockwise while it closes in on the target.
NodePtr Whirl(Vec2 target, double startDegrees)
{
    const auto placeAt = [=](double share) {
        // Angle and distance shrink together. From 90 degrees, a whirl is 140 away at share 0, 70
        // away at 0 degrees at share 0.5, and on the target at share 1.
        return target + Vec2::FromAngle(startDegrees - 180 * share) * (kWhirlRadius * (1 - share));
    };
    const auto whirl = Model::Create("res/anim/Effect/tx_vobbaskill/tx_vobbaskill.anim.json", "tx_vobbaskill");
    whirl->SetPosition(placeAt(0)).SetScale(0.7);
    whirl->Run(Parallel(ScaleTo(kWhirlSeconds, 0.4),
                        Tween(kWhirlSeconds, [=](Node& node, double share) { node.SetPosition(placeAt(share)); })));
    return whirl;
}

void PlayWhirlwindPrelude(GameScene& scene, const Tower& hero)
{
    GameScene_SetPause(true);
    const auto layer = NewPreludeLayer();
    const Vec2 target = scene.GetTmxLayer()->ToScreen(WhirlTarget(scene, hero));
    // Starts at 90, 180, 270 and 360 degrees, so the four whirls close in evenly from all sides.
    for (int whirl = 1; whirl <= kWhirlCount; ++whirl)
        layer->Add(Whirl(target, 360.0 * whirl / kWhirlCount));
    const auto finish = [layer, &scene] {
        layer->Remove();
        LetGoOfThePause(scene);
    };
    // The second delay counts from the strike, hence the difference: 0.66 - 0.42 = 0.24 seconds.
    scene.Run(Sequence(After(kWhirlStrikesAt, StartSkill), After(kWhirlEndsAt - kWhirlStrikesAt, finish)),
              kPreludeAction);
}

void StopTime()
{
    // The pause ends before the skill starts, the reverse of the whirlwind.
    LetGoOfThePause(*GsMgr::GetGameScene());
    const auto particles = Particles::Create("res/particles/particle_time.json");
    particles->RemoveWhenFinished();
    KeepToTheBattle(NewPreludeLayer()->AddAt(particles, g_vSize.Center()));
    StartSkill();
}

void PlayTimeStopPrelude(GameScene& scene)
{
    GameScene_SetPause(true);
    const auto layer = NewPreludeLayer();
    for (const auto& face : kClockFaces)
        layer->AddAt(Effect::Create("tx_gbdz1"), g_vSize.Center() + face.offset)->SetScale(face.scale);
    scene.Run(After(kClockSeconds, StopTime), kPreludeAction);
}

std::optional<std::string> SkillIconOf(const std::string& heroType)
{
    auto icon = Tower_GetSkillIcon(heroType);
    return icon.empty() ? std::nullopt : std::optional(std::move(icon));
}

} // namespace

void GameScene_UseAnimSkill()
{
    auto* hero = Tower_GetAnimalTower();
    // Both signs are needed to turn the call away. A hero who is marked as using his skill but
    // whose model shows another armature goes on, and the mark is cleared below.
    if (!hero || (hero->IsUsingSkill() && hero->GetModel()->GetArmatureName() == "UseSkill"))
        return;
    hero->SetIsUsingSkill(false);
    hero->GetModel()->Add(Effect::Create("tx_skill_after"), kSkillFlashZ);
    // Paid before any prelude, once the check above has passed, so a call that is turned away
    // costs nothing.
    Tower_PayForSkill();

    auto& scene = *GsMgr::GetGameScene();
    if (hero->GetTowerType() == "Bear3")
        PlayWhirlwindPrelude(scene, *hero);
    else if (hero->GetTowerType() == "Bear5")
        PlayTimeStopPrelude(scene);
    else
        StartSkill();
}

bool IsSkillPreludePlaying()
{
    const auto* scene = GsMgr::GetGameScene();
    return scene && scene->HasAction(kPreludeAction);
}

std::optional<std::string> GameScene_GetAnimalTowerSkillIcon()
{
    const auto* hero = Tower_GetAnimalTower();
    return hero ? SkillIconOf(hero->GetTowerType()) : std::nullopt;
}

std::optional<std::string> GameScene_GetAnimalTowerSkillIconByConfig()
{
    return SkillIconOf(Record::GetInstance().GetUseTower());
}

} // namespace hg
