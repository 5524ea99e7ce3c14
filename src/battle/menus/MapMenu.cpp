/*
 * Keeps the one menu that may be open on the map, and makes its buttons. The build menu and the
 * rings share a holder under one scene tag, and the tag of the node inside tells them apart. Open
 * replaces whatever menu is there, RemoveMenuTips fades it out and clears the touch state, and
 * Discard drops it at once. Offer marks a button that costs too much, and UpdateMenuStatus reads
 * those marks to light the button up once the money suffices.
 */
#include "battle/menus/MapMenu.h"

#include "GameSceneMgr.h"
#include "HeroConfig.h"
#include "Record.h"
#include "TreeConfig.h"
#include "Ui/front/Progression.h"
#include "Ui/upgrade/HeroUI.h"
#include "Ui/upgrade/TreeUI.h"
#include "battle/ActorTools.h"
#include "battle/BattleTouch.h"
#include "battle/BuildHints.h"
#include "battle/GameInterface.h"
#include "battle/Model.h"
#include "battle/Pause.h"
#include "battle/Tower.h"
#include "core/Tower.h"
#include "util/Sound.h"
#include "util/Widgets.h"

namespace hg {
namespace {

// The build menu lies under the HUD, a ring above it, and both above the battle's news.
constexpr int kBuildMenuZ = 2;
constexpr int kRingZ = 5;
constexpr double kFadeSeconds = 0.15;
constexpr Color kTooDear{255, 120, 105};

// The property of a button that is grey for want of money.
struct Unaffordable {
    int Money;
};

NodePtr ButtonsOfOpenMenu()
{
    const auto holder = MapMenu::Holder();
    if (!holder)
        return nullptr;
    const auto cells = holder->Child(EMenuTag::CretTower);
    return cells ? cells : holder->Child(EMenuTag::OptTower);
}

void ShowLvUpTips(bool shown)
{
    if (const auto tips = SceneChild(ESceneTag::LvUpTip))
        tips->SetVisible(shown);
}

void FadeAway(const Ptr<Widget>& holder)
{
    ShowLvUpTips(true);
    // A fading menu must no longer take taps. Without its tag Holder does not find it either, so
    // IsMenuOpen is false at once and a new menu can open while the old one is still disappearing.
    holder->SetEnabled(false).SetTag(kNoTag).SetName({});
    Util::NodeRunDisappear(holder, kFadeSeconds);
}

} // namespace

namespace MapMenu {

NodePtr Holder()
{
    // The level map keeps something of its own under the same tag.
    const GameScene* scene = GsMgr::GetGameScene();
    return scene ? scene->Child(ESceneTag::InterfaceUi) : nullptr;
}

NodePtr Open(GameScene& scene, Vec2 point, const NodePtr& buttons, EMenuTag kind)
{
    // Discard shows the upgrade arrows again, so it has to come before the call that hides them
    // for a build menu.
    Discard();
    const auto holder = Panel::Create(Size{});
    holder->SetName("MapMenu").SetCascade(true);
    holder->Add(buttons, 1, kind)->SetCascade(true);
    // The arrows lie above the build menu, and would cover its prices.
    ShowLvUpTips(kind != EMenuTag::CretTower);
    const int z = kind == EMenuTag::CretTower ? kBuildMenuZ : kRingZ;
    // The holder hangs on the scene and not on the map layer, so the tile's point is converted to
    // screen coordinates. The buttons' own places are relative to it.
    return scene.AddAt(holder, scene.GetTmxLayer()->ToScreen(point), z, ESceneTag::InterfaceUi);
}

void Discard()
{
    ShowLvUpTips(true);
    if (const auto holder = Holder())
        holder->Remove();
}

Ptr<ButtonExten> CreateButton(const std::string& name, const std::string& picture, std::function<void()> action)
{
    // The menu is closed before the action runs, so a dialog or tile marks brought up by the
    // action are not cleared by the closing. With an empty action, the tap just closes the menu.
    const auto onTap = [action = std::move(action)] {
        GameInterface::RemoveMenuTips();
        if (action)
            action();
    };
    auto button = Util::CreateButton(onTap, picture, {}, {}, true);
    button->SetName(name).SetCascade(true);
    return button;
}

void ShowPrice(Node& button, int amount, bool affordable)
{
    // The former plate goes first, so that the price can be set again on the same button, as Offer
    // does when money comes in.
    button.RemoveChild(EMenuTag::MoneyTag);
    const auto plate = button.AddAt(KitSprite("price_plate.png"), {button.Center().x, 6}, 1, EMenuTag::MoneyTag);
    plate->SetCascade(true);
    const auto price = plate->AddAt(Util::GetMoneyNode(ESaveNumType::Normal, amount), {-4, -3});
    price->SetScale(0.85);
    if (!affordable)
        price->Child(1)->SetColor(kTooDear);
}

void Offer(ButtonExten& button, int price)
{
    const bool affordable = Battle().GetMoney() >= price;
    ShowPrice(button, price, affordable);
    button.SetDimmed(!affordable);
    // An empty value takes the mark off, and UpdateMenuStatus then passes the button by. It
    // therefore turns buttons from grey to lit but not back; the actions behind them check the
    // money again.
    button.SetProp(affordable ? std::any() : Unaffordable{price});
}

bool CanRaiseTree()
{
    // With three protect values, a level of 2 can still be raised and a level of 3 cannot.
    return Record::GetInstance().getTree().lvl < std::ssize(TreeConfig.protectValue);
}

void OpenTreeUpgrade()
{
    OpenTreeUI();
    Model_ClearLvUpTip(*Battle().GetHome());
}

void OpenHeroUpgrade(const Tower& hero)
{
    GameScene_SetPause(true);
    // The tower must be a hero with an index, since value() throws on an empty answer.
    GsMgr_CreateTipUI(HeroUI::InfoUI(HeroIndexOf(hero.GetTowerType()).value(), {.showArrows = false}));
    Model_ClearLvUpTip(hero);
}

} // namespace MapMenu

bool GameInterface::IsMenuOpen()
{
    return MapMenu::Holder() != nullptr;
}

bool GameInterface::CheckMenuTips()
{
    if (!IsMenuOpen())
        return false;
    RemoveMenuTips();
    return true;
}

void GameInterface::RemoveMenuTips()
{
    const GameScene* scene = GsMgr::GetGameScene();
    if (!scene)
        return;
    if (const auto holder = As<Widget>(MapMenu::Holder())) {
        FadeAway(holder);
        // Also for a tower that is gone by now, whose range circle would otherwise stay.
        Tower_UnSelected(Fetch<Tower>(scene->GetSelectTowerId()));
    }
    // From here on the steps do not depend on a menu: the touch state is cleared whenever there is
    // a battle scene.
    if (scene->GetLevel() > g_ShowTouchBg)
        GameScene_RemoveBgData();
    GameScene_ClearTouchStat();
}

void GameInterface::UpdateMenuStatus()
{
    const auto buttons = ButtonsOfOpenMenu();
    if (!buttons)
        return;
    for (const auto& child : buttons->Children()) {
        const auto button = As<ButtonExten>(child);
        const auto* wanting = button ? button->GetProp<Unaffordable>() : nullptr;
        // Offer replaces the mark that wanting points to, so the price is handed over by value. It
        // alters the button's own children and not the list being walked.
        if (wanting && wanting->Money <= Battle().GetMoney())
            MapMenu::Offer(*button, wanting->Money);
    }
}

void GameInterface_WidgetGlobalTouchEndedEvent(Widget& widget)
{
    if (!dynamic_cast<Button*>(&widget) && !dynamic_cast<CheckBox*>(&widget))
        return;
    // The open menu's buttons make no click here, since building and selling play sounds of their
    // own.
    if (const auto buttons = ButtonsOfOpenMenu(); buttons && widget.Parent() == buttons)
        return;
    const bool unlocks = widget.Name() == "Button_UnLock" || widget.Name() == "Button_clear";
    Util_PlaySoundEffect(unlocks ? "jiesuo.wav" : "anniu.wav");
}

} // namespace hg
