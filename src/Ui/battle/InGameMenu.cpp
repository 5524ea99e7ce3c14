// The in-battle menu: resume, restart or go home, and the stamina that leaving costs.
#include "GameSceneMgr.h"
#include "Record.h"
#include "Ui/battle/LevelSceneUI.h"
#include "Ui/front/ChooseLevelUI.h"
#include "Ui/shop/BuyUI.h"
#include "battle/LoadingScene.h"
#include "battle/Pause.h"
#include "core/GameScene.h"
#include "core/GsMgr.h"
#include "engine/Engine.h"
#include "util/Dates.h"
#include "util/Widgets.h"

namespace hg {
namespace {

// Marks the panel on the menu's frame and the price icons on the buttons. They have different
// parents, so the tags do not clash.
constexpr int kStaminaTag = 100;
constexpr Vec2 kStaminaPanelOffset{0, -140};
constexpr Vec2 kPriceOffset{95, 0};
constexpr double kLeavingSeconds = 0.8;
constexpr const char* kStaminaIcon = "popup1_ptili.png";
constexpr const char* kButtons[] = {"Button_Resume", "Button_Restart", "Button_Home"};

// Leaving costs a point while the battle's flag is set, unless the player has unlimited stamina. A
// battle scene must exist, since its pointer is not checked.
bool LeavingCostsStamina()
{
    return GsMgr::GetGameScene()->GetDelTili() && !Record::GetInstance().IsNoDelTili();
}

// `iconX` is measured from the middle of the pill, so a negative value puts the icon to the left.
Ptr<Sprite> StaminaPill(double width, double iconX)
{
    auto pill = Sprite::CreateSliced(KitPath("chooselevel_bg2.png"), {16, 15, 1, 1}, {width, 36});
    pill->AddAt(KitSprite(kStaminaIcon), pill->Center() + Vec2{iconX, 0})->SetScale(0.55);
    return pill;
}

void ShowStamina(const Node& menu)
{
    auto& record = Record::GetInstance();
    const auto frame = menu.Get("Bg");
    // The panel is redrawn when the menu opens and again when a point is taken; without this the
    // new count would lie over the old one.
    frame->RemoveChild(kStaminaTag);
    const auto panel = frame->AddAt(Node::Create(), frame->Center() + kStaminaPanelOffset, 1, kStaminaTag);
    if (!record.IsNoDelTili()) {
        const auto pill = panel->Add(StaminaPill(169, -75));
        pill->AddAt(BitmapLabel::Create(kNumberFont, fmt::format("×{}", record.GetTili())), pill->Center());
        return;
    }
    const auto pill = panel->AddAt(StaminaPill(131, -60), {-50, 0});
    // The begun day counts in full, so the last day reads 1 and not 0.
    const auto days = fmt::format("剩余：{}天", record.GetNoDelLeftTime() / kSecondsPerDay + 1);
    pill->AddAt(KitSprite("text_infinite.png"), pill->Center() + Vec2{5, 0})->SetScale(0.9);
    pill->AddAt(CompLabel::CreateStrokeFont(days, 20, kBlack), pill->Center() + Vec2{130, 0});
}

void SetButtonsTouchable(const Node& menu, bool touchable)
{
    for (const char* name : kButtons)
        menu.Get<Button>(name)->SetTouchable(touchable);
}

// Takes the stamina that is due, lets the player see it go, and then goes on.
void Leave(const NodePtr& menu, std::function<void()> next)
{
    auto& scene = *GsMgr::GetGameScene();
    // Has to be read before the flag is cleared below, or it would always be false and the player
    // would not see the point go.
    const bool costs = LeavingCostsStamina();
    if (scene.GetDelTili())
        Record::GetInstance().DelTili(1);
    // Cleared so that a second way out of the same battle does not charge again, for instance
    // after a restart that was refused.
    scene.SetDelTili(false);
    // Blocks all three buttons, so no tap during the 0.8 seconds can start a second departure.
    SetButtonsTouchable(*menu, false);
    ShowStamina(*menu);
    // With a point to show, the menu runs `next` after the delay; otherwise it runs at once,
    // before Leave returns.
    if (costs)
        menu->Run(After(kLeavingSeconds, std::move(next)));
    else
        next();
}

void GoHome()
{
    Record::GetInstance().setClickOutPass(true);
    GsMgr_RunScene(ChooseLevelUI::Create());
}

// Only checks that a point is left and takes none itself. False means that the player got a tip
// and the battle was not restarted.
bool RestartWithStamina()
{
    if (Record::GetInstance().GetTili() > 0) {
        LoadingScene::Restart();
        return true;
    }
    GsMgr_ShowTipWithText("体力不足");
    return false;
}

void RestartAfterOffer()
{
    auto& record = Record::GetInstance();
    // The purchase answers later, and by then the battle may be gone.
    if (!GsMgr::GetGameScene())
        return;
    // Still without a point after the offer, the player goes to the level map.
    if (record.GetTili() < 1) {
        GoHome();
        return;
    }
    record.DelTili(1);
    RestartWithStamina();
}

void Restart(const NodePtr& menu)
{
    // The current battle takes one point and the next needs another. With 1 point, leaving brings
    // it to 0, so a purchase is offered; with 2, one is left and the restart goes ahead.
    if (LeavingCostsStamina() && Record::GetInstance().GetTili() <= 1) {
        Leave(menu, [] { BuyUI::BuyItem(EBuyItem::Tili, PayReturnTable(RestartAfterOffer)); });
        return;
    }
    Leave(menu, [menu] {
        // Leave has locked the buttons, so a refused restart must free them or the player would be
        // stuck in the menu.
        if (!RestartWithStamina())
            SetButtonsTouchable(*menu, true);
    });
}

void ShowPrice(Node& button)
{
    button.AddAt(KitSprite(kStaminaIcon), button.Center() + kPriceOffset, 1, kStaminaTag)->SetScale(0.4);
}

} // namespace

void LevelSceneUI::ChoseMenu()
{
    // No menu opens without a battle, once the result is decided, or while something else holds
    // the pause.
    const auto* scene = GsMgr::GetGameScene();
    if (!scene || scene->GetResult() != EResult::None || IsPauseHeld())
        return;
    const auto menu = Layout::Load("ui/InGameMenu.json");
    // What a cover paused is not the player's, and goes with the cover.
    OnTap(menu, "Button_Resume", [wasPaused = IsPausedByPlayer()] {
        GsMgr_CloseTipUI();
        // Restores the player's own pause from when the menu opened: a battle that the player had
        // paused stays paused after Resume.
        GameScene_SetPause(wasPaused);
    });
    const auto restart = OnTap(menu, "Button_Restart", [menu] { Restart(menu); });
    const auto home = OnTap(menu, "Button_Home", [menu] { Leave(menu, GoHome); });
    for (const char* name : kButtons)
        Util_FixButtonFont(menu->Get(name));
    // The icons warn of the cost, and appear only when Leave would really take a point.
    if (LeavingCostsStamina()) {
        ShowPrice(*restart);
        ShowPrice(*home);
    }
    ShowStamina(*menu);
    GameScene_SetPause(true);
    GsMgr_CreateTipUI(menu, {.entrance = TipUIConfig::menuUI});
}

} // namespace hg
