/*
 * Builds the show from timed actions on nodes over the running scene. The dark edge, the hero's
 * effect and the touch blocker go up at once, the panels follow after half a second, and at 2.7
 * seconds the battle resumes and the caller's function runs. The tagged action that carries this
 * ending is also the mark by which IsSkillCutInPlaying knows that the show is on. The dark edge
 * and g_isUsingSkill are not undone by the show; RemoveFun clears them.
 */
#include "battle/SkillCutIn.h"

#include "GameSceneMgr.h"
#include "Globals.h"
#include "Ui/battle/LevelSceneUI.h"
#include "Ui/shop/BuyUI.h"
#include "battle/BattleState.h"
#include "battle/HeroSkill.h"
#include "battle/Pause.h"
#include "battle/SkillUse.h"
#include "battle/Tower.h"
#include "core/Effect.h"
#include "core/Tower.h"
#include "engine/Director.h"
#include "engine/Particles.h"
#include "util/HeroModel.h"
#include "util/Sound.h"
#include "util/Widgets.h"

namespace hg {
namespace {

constexpr double kPanelsAt = 0.5;
// Has to cover the whole stage: that comes up at 0.5 and stays for 2 seconds, so it is gone at
// 2.5, shortly before the battle resumes.
constexpr double kCutInSeconds = 2.7;
constexpr int kCutInActionTag = 27;
constexpr int kBlockerZ = 999;
constexpr int kStageZ = 1000;
constexpr int kSidePanelZ = 100;
constexpr int kCentrePanelZ = 200;
constexpr int kBlinkZ = 300;
constexpr int kFinishFlashZ = 10001;

struct SidePanel {
    const char* picture;
    // 1 or -1. It serves as the panel's scale and as the sign of its movements, so the two sides
    // part in opposite directions.
    double mirror;
    Vec2 offset;
    Vec2 heroOffset;
    double heroAngle;
};

constexpr SidePanel kSidePanels[] = {{"skill_bg1.png", 1, {-145, 0}, {200, -200}, -30},
                                     {"skill_bg2.png", -1, {145, 0}, {250, -100}, 15}};

// Adds a posing hero, as yet unseen.
Ptr<Model> AddHero(Node& window, const std::string& heroType, double scale, Vec2 place, double angle)
{
    auto hero = window.AddAt(Uitl_GetHeroModel("stop", heroType, scale), place, 2);
    hero->SetRotation(angle);
    hero->GetSprite()->SetOpacity(0).SetCascade(true);
    return hero;
}

void AddSidePanel(Node& stage, const SidePanel& side, const std::string& heroType)
{
    const double mirror = side.mirror;
    auto panel = stage.AddAt(KitSprite(side.picture), side.offset, kSidePanelZ);
    panel->SetScale(mirror).SetOpacity(0).SetCascade(true);
    // Fully seen at 0.5, nudged outwards until 0.58, held until 0.98. The five-second move is
    // never completed: the panel has faded by 1.98 and the stage goes at 2.
    panel->Run(Sequence(FadeIn(0.5), MoveBy(0.08, {-15 * mirror, 0}), Delay(0.4),
                        Parallel(MoveBy(5, Vec2{500, 500} * mirror), FadeOut(1))));

    auto window = panel->AddAt(StencilNode::Create(KitSprite(side.picture)), panel->Center());
    window->SetScale(0.97);
    // The hero takes the mirror factor too, which cancels that of the panel: on the second side -1
    // times -1.5 gives 1.5, so he is not turned over.
    auto hero = AddHero(*window, heroType, 1.5 * mirror, side.heroOffset, side.heroAngle);
    hero->Run(MoveBy(2, {-400, 400}, {Ease::Out, 1.5}));
    // Waits 0.48 where the panel nudges for 0.08 and holds for 0.4, so both begin to fade out at
    // 0.98.
    hero->GetSprite()->Run(Sequence(FadeIn(0.5), Delay(0.48), FadeOut(1)));
}

// A band in which the hero looms up, and which then snaps shut.
void AddCentrePanel(Node& stage, const std::string& heroType)
{
    constexpr const char* kBand = "skill_bg3.png";
    auto window = stage.Add(StencilNode::Create(KitSprite(kBand)), kCentrePanelZ);
    window->Add(KitSprite(kBand), 1)->SetOpacity(0).Run(Sequence(Delay(1), FadeIn(0.3)));
    auto hero = AddHero(*window, heroType, 2, {0, -200}, -20);
    hero->GetSprite()->Run(Sequence(Delay(1), Parallel(FadeIn(0.3), ScaleTo(0.5, 1.5), MoveBy(0.5, {0, -50}))));
    // Lies above the hero and hides him from 1.5 on, while the stencil shrinks to 0.3 of its
    // height. Both are done at 1.7, when the window goes.
    window->Add(KitSprite(kBand), 3)->SetOpacity(0).Run(Sequence(Delay(1.5), FadeIn(0.2)));
    window->Stencil()->Run(Sequence(Delay(1.5), ScaleTo(0.2, {1, 0.3})));
    window->Run(Sequence(Delay(1.7), RemoveSelf()));
}

void AddClosingBlink(Node& stage)
{
    // The stage sits at the centre of the show, so its position is taken off again to lay a
    // screen-sized panel from the screen's corner. White rises from 1.7, when the band has gone,
    // to 1.9; black then takes over and fades until the stage ends at 2.
    auto white = stage.AddAt(Panel::Create(kWhite.WithAlpha(0), g_vSize), -stage.Position(), kBlinkZ);
    white->Run(Sequence(Delay(1.7), FadeIn(0.2), RemoveSelf()));
    auto black = stage.AddAt(Util_GetMaskLayer(150), -stage.Position(), kBlinkZ);
    black->SetVisible(false).Run(Sequence(Delay(1.9), Show(), FadeOut(0.1)));
}

// The cut-in lies above dialogs. One that comes up by itself, such as a save notice, is to be read and answered at
// once, so the show and its touch blocker step aside while it stands.
void StepAsideForDialogs(Node& layer)
{
    const std::function<void(Node&)> follow = [](Node& self) { self.SetVisible(!SceneChild(ESceneTag::Dialog)); };
    // The first call does not wait for a tick, so a dialog that already stands is not covered even
    // briefly.
    follow(layer);
    layer.Run(Forever(Sequence(Delay(kTickSeconds), Call(follow))));
}

void CreateSkillAnimSed(Node& parent, Vec2 centre, const std::string& heroType)
{
    auto stage = parent.AddAt(Node::Create(), centre, kStageZ);
    stage->SetName("SkillCutIn").Run(Sequence(Delay(2), RemoveSelf()));
    StepAsideForDialogs(*stage);
    for (const auto& side : kSidePanels)
        AddSidePanel(*stage, side, heroType);
    AddCentrePanel(*stage, heroType);
    AddClosingBlink(*stage);
}

// The dark edge stays for as long as the skill lasts.
void DarkenScreen()
{
    auto mask = KitSprite("skill_bg_mask.png");
    mask->SetSize(g_vSize).SetPosition(g_vSize.Center()).SetOpacity(200);
    mask->AddAt(Particles::Create("res/particles/particle_skill.json"), mask->Center(), -1)->RemoveWhenFinished();
    SetSceneChild(ESceneTag::SedMask, mask);
}

// Answers the seconds after which the skill may act.
double CreateSkillAnim(const NodePtr& parent, Vec2 centre, const std::string& heroType)
{
    DarkenScreen();
    // The hero is read now and the sound's name is copied into the delayed step, which therefore
    // needs no tower that might be gone by then.
    std::string cry;
    if (const Tower* hero = Tower_GetAnimalTower()) {
        hero->GetModel()->Add(Effect::Create(hero->GetConfig().GetString("SkillEffect")), 100)->SetScale(2);
        cry = hero->GetConfig().GetString("BeganSkillSound");
    }
    const auto blocker = parent->Add(TouchBlocker(), kBlockerZ);
    blocker->Run(Sequence(Delay(kCutInSeconds), RemoveSelf()));
    StepAsideForDialogs(*blocker);
    parent->Run(After(kPanelsAt, [=] {
        CreateSkillAnimSed(*parent, centre, heroType);
        Util_PlaySoundEffect(cry);
    }));
    return kCutInSeconds;
}

} // namespace

// Without a running scene nothing is paused and `then` is not called.
void PlaySkillCutIn(const std::string& heroType, std::function<void()> then)
{
    const auto scene = RunningScene();
    if (!scene)
        return;
    GameScene_SetPause(true);
    const auto finish = [then = std::move(then)](Node& holder) {
        // The cut-in lets go of the pause before it resumes; the honey that was just bought may still be on show.
        holder.StopAction(kCutInActionTag);
        ResumeUncoveredBattle();
        then();
    };
    // The length comes from the show itself, so the resume falls together with the end of the
    // touch blocker.
    const double length = CreateSkillAnim(scene, g_vSize.Center(), heroType);
    scene->Run(Sequence(Delay(length), Call(std::function<void(Node&)>(finish))), kCutInActionTag);
}

void UseSkillWithCutIn()
{
    const Tower* hero = Tower_GetAnimalTower();
    if (!Tower_IsCanUseSkill(hero))
        return;
    g_isUsingSkill = true;
    // GameScene_UseAnimSkill takes no hero: it looks him up again when the cut-in is over.
    PlaySkillCutIn(hero->GetTowerType(), GameScene_UseAnimSkill);
}

bool IsSkillCutInPlaying()
{
    const auto scene = RunningScene();
    return scene && scene->HasAction(kCutInActionTag);
}

void GsMgr_ShowHoneyBuy(bool useSkill)
{
    // The callback goes through UseSkillWithCutIn, so whether the skill can be used is decided
    // afresh after the purchase.
    BuyUI::BuyItem(EBuyItem::Honey, PayReturnTable([useSkill] {
                       if (useSkill)
                           UseSkillWithCutIn();
                   }));
}

void RemoveFun()
{
    g_isUsingSkill = false;
    g_isDoSkill = false;
    // The flags above fall even when no hero stands on the map; his counter and the skill button
    // are only renewed when there is one.
    if (Tower* hero = Tower_GetAnimalTower()) {
        hero->SetSkillCounter(0);
        hero->SetIsUsingSkill(false);
        LevelSceneUI_CreateSkillBtn();
    }
    // SedMask holds the cut-in's dark edge and Mask the layer of a skill's prelude.
    for (const auto tag : {ESceneTag::ScreenEffect, ESceneTag::SedMask, ESceneTag::Mask, ESceneTag::IntroUi})
        RemoveSceneChild(tag);
}

void Skill_Finish()
{
    if (const auto scene = RunningScene()) {
        auto flash = scene->Add(Panel::Create(kWhite.WithAlpha(0), g_vSize), kFinishFlashZ);
        // The flag falls when the white is full, 0.2 seconds after the call, not at the call
        // itself.
        flash->Run(Sequence(FadeIn(0.2), Call([] { g_isDoSkill = false; }), RemoveSelf()));
    }
}

} // namespace hg
