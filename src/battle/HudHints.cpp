/*
 * Shows and hides hint rings on HUD buttons and redraws the honey count. HintedWidget finds the
 * widget, or gives null without a battle, without a HUD or on a boss level, and the callers then
 * do nothing. A ring is built on first use, kept as a child under its tag and from then on merely
 * shown or hidden.
 */
#include "battle/HudHints.h"

#include "GameSceneMgr.h"
#include "Ui/battle/LevelSceneUI.h"
#include "battle/HeroSkill.h"
#include "battle/Tower.h"
#include "core/Effect.h"
#include "core/GameScene.h"
#include "core/GsMgr.h"
#include "util/Recipes.h"

namespace hg {
namespace {

constexpr int kSkillButtonTag = 1;
constexpr int kRingTag = 1031;
constexpr int kFingerTag = 1032;
constexpr const char* kFingerEffect = "tutorial_touch2";

// Null where there are no hints.
NodePtr HintedWidget(std::string_view name)
{
    const auto* battle = GsMgr::GetGameScene();
    const auto hud = SceneChild(ESceneTag::UI);
    return battle && hud && battle->GetLevelType() != ELevelType::Boss ? hud->Find(name) : nullptr;
}

void AddSkillHint(Node& button)
{
    auto ring = button.AddAt(Node::Create(), button.Center(), 1, kRingTag);
    for (const int corner : {1, 5})
        CircleBorderParticle(ring, 10, 65, 65, 150, corner, true);
    if (Effect::Exists(kFingerEffect))
        button.AddAt(Effect::Create(kFingerEffect), button.Center() + Vec2{0, 30}, 1, kFingerTag);
}

} // namespace

void Util_ReplayTips(bool show)
{
    const auto button = HintedWidget("Button_Prewave");
    if (!button)
        return;
    // Built even when `show` is false, so that the next line has a child to work on.
    if (!button->Child(kRingTag))
        button->AddAt(StarRing(33, 100), button->Center(), 1, kRingTag);
    button->Child(kRingTag)->SetVisible(show);
}

void Util_UseSkillTips(bool show)
{
    const auto panel = HintedWidget("Panel_Skill");
    const auto button = panel ? panel->Child(kSkillButtonTag) : nullptr;
    if (!button || !Tower_IsCanUseSkill(Tower_GetAnimalTower()))
        return;
    if (!button->Child(kRingTag))
        AddSkillHint(*button);
    // The finger is missing when its effect does not exist, hence the test of each child.
    for (const int tag : {kRingTag, kFingerTag}) {
        if (const auto hint = button->Child(tag))
            hint->SetVisible(show);
    }
}

void Util_UpdateUIHoney()
{
    if (SceneChild(ESceneTag::UI))
        LevelSceneUI::SetHoney();
}

} // namespace hg
