/*
 * Runs a hero's skill from its start to its end, with the tower type choosing the steps.
 * Tower_UseSkill turns away a hero that is still casting, then shows the effects, casts, starts
 * the counters and takes the payment. Heroes that wind up gather their targets in
 * Tower_OnSkillExecute, while the others are aimed, or stop time, within Cast. Tower_OnSkillConter
 * closes the skill and ends a time stop. Effects go through KeepToTheBattle so that they halt with
 * the battle, and g_isDoSkill stays raised past the end of the counter.
 */
#include "battle/HeroSkill.h"

#include "GameSceneMgr.h"
#include "Record.h"
#include "Ui/battle/LevelSceneUI.h"
#include "battle/ActorTools.h"
#include "battle/BattleState.h"
#include "battle/Bullet.h"
#include "battle/GameInterface.h"
#include "battle/Pause.h"
#include "battle/SkillCutIn.h"
#include "battle/Tower.h"
#include "battle/TryOut.h"
#include "core/Bullet.h"
#include "core/Monster.h"
#include "core/Tower.h"
#include "engine/Director.h"
#include "engine/Particles.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "util/DebugLog.h"
#include "util/Numbers.h"
#include "util/Widgets.h"

namespace hg {
namespace {

constexpr char kLightningHero[] = "Bear1";
constexpr char kRoarHero[] = "Bear2";
constexpr char kWhirlwindHero[] = "Bear3";
constexpr char kSnowHero[] = "Bear4";
constexpr char kTimeStopHero[] = "Bear5";
constexpr char kSkillMovement[] = "UseSkill";

constexpr int kCooldownBackTag = 1001;
constexpr int kCooldownTag = 1002;
constexpr int kRippleZ = 3000;
constexpr double kBoltSeconds = 0.1; // battle time between two bolts of the storm

// These heroes wind up before they strike; the others let loose at once.
bool WindsUp(const Tower& hero)
{
    const auto& type = hero.GetTowerType();
    return type == kLightningHero || type == kRoarHero || type == kSnowHero;
}

void PlaySkillSound(const Tower& hero, bool stoppable = false)
{
    PlayConfiguredSound(hero.GetConfig().GetString("SkillSound"), stoppable);
}

// A flag that outlived its movement must not block the skill for good.
bool IsStillCasting(Tower& hero)
{
    if (!hero.IsUsingSkill())
        return false;
    dbglog("Tower_UseSkill still using");
    if (hero.GetModel()->GetArmatureName() == kSkillMovement)
        return true;
    dbglog("Tower_UseSkill still using but AnimName != UseSkill");
    hero.SetIsUsingSkill(false);
    return false;
}

// The battle stands still for something other than the skill's own cut-in or prelude.
bool IsBattleHeld()
{
    const auto* scene = GsMgr::GetGameScene();
    // A battle with a result counts as held too, so effects freeze then as well. IsPauseHeld marks
    // the pause that belongs to the skill, and that one leaves them running.
    return scene && (scene->IsPause() || HasResult(*scene)) && !IsPauseHeld();
}

void ShowSkillParticles(const Tower& hero)
{
    const auto file = hero.GetSkillLevelPropertyString("Particle");
    if (file.empty())
        return;
    GsMgr_AddScreenParticle(file, hero.GetSkillLevelPropertyInt("ParticlePosX"),
                            hero.GetSkillLevelPropertyInt("ParticlePosY"), hero.GetSkillLevelPropertyInt("MaskColor"));
    KeepToTheBattle(SceneChild(ESceneTag::ScreenEffect));
}

// Bolts strike all over the map for as long as the cut-in's dim layer lasts, as often in battle time at either speed.
void ShowLightning()
{
    const auto dim = SceneChild(ESceneTag::SedMask);
    if (!dim)
        return;
    // The repeating action belongs to the dim layer and ends with it. Each foot is a random map
    // point, taken through the screen into the layer's own coordinates, so the bolts fit the map
    // however it lies on the screen.
    dim->Run(Every(SpeedUpTime(kBoltSeconds), [dim, map = Battle().GetTmxLayer()] {
        const Vec2 foot{Random::Real(0, kMapWidth), Random::Real(0, kMapHeight)};
        dim->AddAt(Effect::Create("tx_skill_light"), dim->FromScreen(map->ToScreen(foot)), 1000)->SetScale(0.5);
    }));
}

void ShowSnowstorm(double seconds)
{
    auto storm = Node::Create();
    storm->AddAt(Particles::Create("res/particles/particle_Skill_Snow.json"), kScreenSize.Center())
        ->RemoveWhenFinished();
    storm->Run(Sequence(Delay(SpeedUpTime(seconds)), RemoveSelf()));
    SetSceneChild(ESceneTag::IntroUi, storm);
    KeepToTheBattle(storm);
}

void AimAtMonsterNearestHome(Tower& hero)
{
    hero.ClearSkillTargetIds();
    if (const Monster* monster = hero.FindMonsterNearHome())
        hero.AddSkillTargetId(monster->GetObjectId());
}

void AimAtAllInRange(Tower& hero)
{
    hero.ClearSkillTargetIds();
    const auto kind = static_cast<EGameObjectType>(hero.GetSkillLevelPropertyInt("ExplodeTarget"));
    for (const ObjectId id :
         Battle().ScriptGetObjectsByRange(hero, hero.GetSkillLevelPropertyFloat("AOERange"), kind)) {
        // An id that fetches no tower is taken as it is, while a tower is dropped if it is an
        // animal, even when ExplodeTarget asks for towers.
        if (const Tower* tower = Fetch<Tower>(id); !tower || !tower->IsAnimal())
            hero.AddSkillTargetId(id);
    }
}

void LetLoose(Tower& hero)
{
    // Without a movement there is nothing to wait for, so the effect comes at once. Otherwise the
    // flag goes up together with the movement, which is the pair that IsStillCasting checks.
    if (!hero.HasSkillAnim())
        return hero.OnAnimSkill();
    hero.SetIsUsingSkill(true);
    hero.GetModel()->RunAnim(kSkillMovement, false);
}

void WindUp(Tower& hero)
{
    hero.StartUseSkill(hero.GetSkillBulletPropertyFloat("Time1"));
    hero.GetModel()->RunAnim(kSkillMovement, false);
    PlaySkillSound(hero);
}

void HoldTime(bool held)
{
    g_Scheduler.SchedulerSetPause(held);
    ObjMgr::GetInstance().OnPause(held);
}

void StopTime(Tower& hero)
{
    for (const Bullet* bullet : Battle().GetBullets())
        bullet->GetModel()->SetVisible(false);
    hero.SetIsUsingSkill(true);
    HoldTime(true);
}

void ResumeTime(Tower& hero)
{
    // Lifts the flag and the hold that StopTime set, and the scene's pause as well, so the mask
    // and the HUD's pause state are brought in line too.
    RemoveSceneChild(ESceneTag::Mask);
    hero.SetIsUsingSkill(false);
    GameScene_SetPause(false);
    HoldTime(false);
    LevelSceneUI::SetPause();
}

void Cast(Tower& hero, double seconds)
{
    const auto& type = hero.GetTowerType();
    if (type == kLightningHero)
        ShowLightning();
    if (type == kSnowHero)
        ShowSnowstorm(seconds);

    if (WindsUp(hero)) {
        WindUp(hero);
    } else if (type == kTimeStopHero) {
        if (seconds > 0)
            StopTime(hero);
    } else {
        (type == kWhirlwindHero ? AimAtMonsterNearestHome : AimAtAllInRange)(hero);
        LetLoose(hero);
    }
}

void StartCounters(Tower& hero, double seconds)
{
    hero.SetSkillCounter(seconds);
    const double rest = hero.GetSkillLevelPropertyFloat("AttackCD");
    // The rest after a skill does not shorten a longer wait already running: with an AttackCD of 5
    // and 8 left on the attack counter, 8 stays. Without an AttackCD the counter takes the skill's
    // own time, so a Time of 3 sets 3.
    hero.SetAttackCounter(rest > 0 ? std::max(rest, hero.GetAttackCounter()) : seconds);
}

} // namespace

bool Tower_IsCanUseSkill(const Tower* hero)
{
    // The null test has to stay first. A free trial use is enough even with no honey left.
    return hero && hero->IsEnable() && !g_isUsingSkill && (HasFreeSkillUse() || Battle().GetHoney() > 0);
}

void Tower_UseSkill(Tower& hero, bool pay)
{
    // Leaving here comes before any effect, counter or payment, so a repeated call during the
    // movement costs nothing.
    if (IsStillCasting(hero))
        return;
    const double seconds = hero.GetSkillLevelPropertyFloat("Time");
    KeepToTheBattle(SceneChild(ESceneTag::SedMask));
    ShowSkillParticles(hero);
    Cast(hero, seconds);
    StartCounters(hero, seconds);
    if (pay)
        Tower_PayForSkill();
    g_isDoSkill = true;
}

void Tower_PayForSkill()
{
    if (HasFreeSkillUse())
        --g_TryOutInfo->tryOutskill;
    else
        Record::GetInstance().DelData(ESaveNumType::Honey, 1);
    LevelSceneUI::SetHoney();
}

void Tower_OnUseSkill(Tower& hero)
{
    MarkStaminaDue(Battle());
    if (hero.GetTowerType() != kRoarHero && hero.GetTowerType() != kSnowHero)
        PlaySkillSound(hero);
}

void Tower_OnSkillExecute(Tower& hero)
{
    // Targets are gathered now, replacing any from Cast, so a hero that winds up hits what is in
    // range when the blow falls, not what was there at the start.
    AimAtAllInRange(hero);
    if (WindsUp(hero))
        hero.OnAnimSkill();
    if (hero.GetTowerType() == kRoarHero) {
        Tower_ScreenRipple(hero);
        PlaySkillSound(hero, true);
    }
}

void Tower_ScreenRipple(const Tower& hero)
{
    GameScene& scene = Battle();
    const Vec2 point = scene.GetTmxLayer()->ToScreen(hero.GetPosition());
    for (const auto& [name, scale] : {std::pair{"gorbek", Vec2{3, 2}}, {"Bear1_skill", Vec2{2, 2}}}) {
        const auto ripple = scene.AddAt(Effect::Create(name), point, kRippleZ);
        ripple->SetScale(scale).SetCascade(true).SetOpacity(128);
        KeepToTheBattle(ripple);
    }
}

void KeepToTheBattle(const NodePtr& show)
{
    const auto scene = GsMgr::GetGameScene();
    if (!show || !scene)
        return;
    const Handle<> watcher = scene->Add(Node::Create());
    // `held` keeps the last state between ticks, so HoldStill is called on a change and not at
    // every tick. It starts as false, so a show added while the battle is held is stopped at the
    // first tick. Once the show is gone the watcher removes itself.
    watcher->Run(Every(kTickSeconds, [watcher, shown = Handle<>(show), held = std::make_shared<bool>(false)] {
        const auto node = shown.Get();
        if (!node) {
            watcher->Remove();
            return;
        }
        if (const bool now = IsBattleHeld(); now != *held)
            HoldStill(*node, *held = now);
    }));
}

void Tower_OnSkillUpdate(Tower& hero)
{
    Bullet_OnSkillUpdateSed(hero.GetTowerType(), nullptr);
}

void Tower_OnSkillConter(Tower& hero)
{
    if (hero.GetTowerType() == kTimeStopHero)
        ResumeTime(hero);
    RemoveFun();
    // RemoveFun lowers the flag for a skill that is cut short. One that runs out lasts until its flash is over.
    g_isDoSkill = true;
    Skill_Finish();
}

void Tower_OnSkillIsReady(const std::string& type)
{
    for (const Tower* tower : Battle().GetTowers()) {
        if (tower->GetTowerType() != type)
            continue;
        Tower_AddAnimSkillTip(*tower);
        GameInterface::UpdateMenuStatus();
    }
}

void Tower_ClearCD(Tower& hero)
{
    Tower_AddAnimSkillTip(hero);
}

void Tower_AddAnimSkillTip(const Tower& hero)
{
    PlayConfiguredSound(hero.GetConfig().GetString("PreSound"));
}

void Tower_ResetCD(Tower& hero, std::optional<double> seconds)
{
    // An explicit value wins over the level's CD, even 0, which just takes the old countdown away.
    // The old one is removed before a new one is added, so the two do not overlap.
    const double cooldown = seconds.value_or(hero.GetSkillLevelPropertyFloat("CD"));
    Model& model = *hero.GetModel();
    model.RemoveChild(kCooldownTag);
    if (cooldown <= 0)
        return;
    model.RemoveChild(kCooldownBackTag);
    model.Add(Util_CreateCountDownNode(Util::ToInt(cooldown), 0.7), kOverMapZ, kCooldownTag);
}

} // namespace hg
