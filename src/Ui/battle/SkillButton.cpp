// The HUD's button for the hero's skill, and the honey that pays for it.
#include "Record.h"
#include "Ui/battle/LevelSceneUI.h"
#include "battle/HeroSkill.h"
#include "battle/Pause.h"
#include "battle/SkillCutIn.h"
#include "battle/SkillUse.h"
#include "battle/Tower.h"
#include "battle/TryOut.h"
#include "core/GameScene.h"
#include "core/GsMgr.h"
#include "engine/Log.h"
#include "util/Widgets.h"

namespace hg {
namespace {

// Children of the skill panel; each tag is also a z-order.
constexpr int kButtonTag = 1;
constexpr int kAddHoneyTag = 2;
constexpr int kNoHeroTag = 3;
constexpr Vec2 kButtonOffset{-2, 2};

constexpr int kBadgeTag = 1001;
constexpr int kBadgeZ = 10000;
constexpr Vec2 kBadgeOffset{35, 40};
// The same number as kBadgeTag does no harm: the pot is a child of the scene, the badge one of the
// bar.
constexpr int kPotTag = 1001;
constexpr int kPotZ = 30000;

Action Blinking()
{
    return Loop(FadeIn(1.5), Delay(0.5), FadeOut(1.5));
}

// Asked at the tap and not when the button is made, since life and pause can change while the
// button stands. It needs a game scene.
bool TakesOrders()
{
    return GsMgr::GetGameScene()->GetLife() >= 1 && !IsPauseHeld();
}

void UseSkill()
{
    if (TakesOrders())
        UseSkillWithCutIn();
}

void BuyHoneyForSkill()
{
    if (TakesOrders())
        GsMgr_ShowHoneyBuy(true);
}

void AddFreeBadge(Node& button)
{
    button.AddAt(KitSprite("popup_free.png"), {10, 75})
        ->SetAnchor({0.23, 0})
        .Run(Loop(ScaleTo(0.3, 1.2), ScaleTo(0.3, 1.0)));
}

Node& PutOnPanel(Node& panel, const NodePtr& node, int tag)
{
    return *panel.AddAt(node, panel.Center() + kButtonOffset, tag, tag);
}

// With no honey left, a button that sells some covers the skill's.
void ShowHoneyStock(Node& bar, Node& panel)
{
    const auto honey = GsMgr::GetGameScene()->GetHoney();
    // The badge hangs on the bar and not on the panel, so it is placed from the panel's position
    // and LevelSceneUI_CreateSkillBtn has to remove it separately.
    bar.AddAt(Util_GetNumLab(honey), panel.Position() + kBadgeOffset, kBadgeZ, kBadgeTag);
    if (honey >= 1)
        return;
    const auto buy = MakeButton({.name = "Button_HoneyAdd", .picture = "honey_add.png", .onTap = BuyHoneyForSkill});
    PutOnPanel(panel, buy, kAddHoneyTag).Run(Blinking());
}

void PopHoneyPot(GameScene& scene, const Node& panel)
{
    // The pot is the scene's child, hence the conversion to screen coordinates. It widens first,
    // then evens out at 0.75, and removes itself after 0.3 seconds.
    scene.AddAt(KitSprite("popup1_pfengmi.png"), panel.ToScreen(panel.Center()), kPotZ, kPotTag)
        ->SetScale(0.5)
        .Run(Sequence(ScaleTo(0.2, {0.75, 0.5}), ScaleTo(0.1, 0.75), RemoveSelf()));
}

} // namespace

void LevelSceneUI_CreateSkillBtn()
{
    const auto hud = LevelSceneUI::Get();
    if (!hud) {
        Log::Info("LevelSceneUI_CreateSkillBtn widgetDown == nil");
        return;
    }
    // Without a hero on the field the icon comes from the configuration, and a blinking note is
    // laid over the button further down.
    const auto* hero = Tower_GetAnimalTower();
    const auto icon = hero ? GameScene_GetAnimalTowerSkillIcon() : GameScene_GetAnimalTowerSkillIconByConfig();
    if (!icon)
        return;
    const auto bar = hud->Get("Image_Down");
    const auto panel = bar->Get("Panel_Skill");
    // Every call builds the button anew, so the old children go first or they would pile up. This
    // comes after the early returns: when there is no icon, the previous button stays as it was.
    for (const int tag : {kButtonTag, kAddHoneyTag, kNoHeroTag})
        panel->RemoveChild(tag);
    bar->RemoveChild(kBadgeTag);

    const bool usable = Tower_IsCanUseSkill(hero);
    const auto button = MakeButton({.name = "Button_Skill", .picture = *icon, .onTap = UseSkill});
    PutOnPanel(*panel, button, kButtonTag);
    button->SetDimmed(!usable);
    button->SetEnabled(usable);
    if (!hero)
        PutOnPanel(*panel, KitSprite("txt_calbearfirst.png"), kNoHeroTag).Run(Blinking());

    if (HasFreeSkillUse())
        AddFreeBadge(*button);
    else
        ShowHoneyStock(*bar, *panel);
}

void LevelSceneUI::SetHoney(bool pop)
{
    auto* scene = GsMgr::GetGameScene();
    if (!scene)
        return;
    // The scene's honey is refreshed from the record before the button is rebuilt, because
    // ShowHoneyStock reads the scene's number.
    scene->SetHoney(Record::GetInstance().GetData(ESaveNumType::Honey));
    if (const auto hud = Get(); hud && pop && scene->GetHoney() > 0)
        PopHoneyPot(*scene, *hud->Get("Panel_Skill"));
    LevelSceneUI_CreateSkillBtn();
}

void LevelSceneUI_OnHoneyBuy()
{
    LevelSceneUI::SetHoney();
}

} // namespace hg
