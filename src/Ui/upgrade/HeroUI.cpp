/*
 * Chooses the screen that suits a hero and carries out his purchase. InfoUI reads ownership and
 * weapon level from Record; ShowHeroBaseUI then builds both the purchase and the top-level screen
 * from one layout, while HeroLvlUpUI covers the levels between. BuyHero charges diamonds and adds
 * the hero at once, or passes a real-money hero on to an offer that leads to BuyGoods. The
 * builders return their panel unopened; OpenInfoUI shows the one for g_HeroIndex.
 */
#include "Ui/upgrade/HeroUI.h"

#include "GameSceneMgr.h"
#include "Globals.h"
#include "Record.h"
#include "Ui/front/ChooseLevelUI.h"
#include "Ui/front/Progression.h"
#include "Ui/shop/BuyUI.h"
#include "Ui/upgrade/HeroSheet.h"
#include "battle/TryOut.h"
#include "core/Tower.h"
#include "engine/Engine.h"
#include "shop/Pay.h"
#include "util/HeroModel.h"
#include "util/Recipes.h"
#include "util/RewardPopup.h"
#include "util/Widgets.h"

namespace hg {
namespace HeroUI {
namespace {

std::string HeroText(const HeroRow& hero, std::string_view key)
{
    return Tower::ConfigOf(hero.towerType).GetString(key);
}

void ShowTips(const HeroRow& hero)
{
    Util_AddItemAction({.text = "“" + HeroText(hero, "Name") + "” 购买成功!", .node = RewardFigure(hero.towerType)});
}

// Needs a hero with a real-money price, since buyRMB is dereferenced unchecked. BuyHero tests for
// it before calling.
NodePtr FeeLine(const HeroRow& hero)
{
    const std::string name = HeroText(hero, "Name");
    const std::string price = PriceText(PackageType::RMB, *hero.buyRMB);
    return g_OperatorsType == 1 ? CreateLabel(fmt::format("{},资费{}!", name, price), 46)
                                : CreateLabel(fmt::format(g_NoteTryBearTip_1, name, price), 20);
}

void ShowPurchase(const NodePtr& center, int heroIndex, const HeroOptions& options)
{
    const HeroRow& hero = *HeroAt(heroIndex);
    // The hero is captured by reference to his configuration row; a plain [=] would copy the whole
    // row into the closure.
    const auto button = OnTap(center, "btn_buy", [=, &hero] {
        // A real-money hero goes straight to the payment, as this screen already shows his price.
        // The diamond path gets a continuation that reopens this screen after a top-up.
        if (hero.buyRMB)
            BuyGoods(kHeroGoods);
        else
            BuyHero(heroIndex, Reopen(heroIndex, options, ETipAct::Scale));
    });
    Btn_Light(button, KitPath("btn1_g2.png"));
    button->Get("Panel_50/diamondSpr")->SetVisible(hero.buyDiamond.has_value());
    button->Get("Panel_50/rmbSpr")->SetVisible(hero.buyRMB.has_value());
    const auto price = button->Get("Panel_50/Image_barbg2_0_0");
    if (hero.buyDiamond)
        Util::ReplaceWithBMFont(kBigNumberFont, price, std::to_string(*hero.buyDiamond));
    else if (hero.buyRMB)
        Util::ReplaceWithBMFont(g_shopFnt, price, PriceText(PackageType::RMB, *hero.buyRMB), 1.4);
}

} // namespace

NodePtr ShowHeroBaseUI(int heroIndex, int level, const HeroOptions& options)
{
    const HeroRow& hero = *HeroAt(heroIndex);
    // Level 1 stands for "not owned" here. An owned hero at level 1 doesn't arrive with it,
    // because InfoUI sends him to the level-up screen.
    const bool forSale = level == 1;
    auto panel = Layout::Load("ui/Bear_Buy.json");
    const auto center = panel->Get("Center");
    WireFrame(center, "btn_close", heroIndex, options);
    if (!forSale && IsPickingHero(options))
        AddConfirmButton(*center, options);

    const auto stand = center->Get("bg2/Node_Bear");
    ShowHero(*center, *stand, *center->Get("bear_name"), hero);
    ShowLevel(*stand, level);
    const auto rows = center->Get("bg2/Panel_alltext");
    ShowWeapon(*rows, hero, level);
    // Both variants show the bonus at the top level. On the purchase screen it is a prospect, so
    // it is marked as the maximum.
    SetRowText(*rows->Get("text_skilldamage"), (forSale ? "最高 " : "") + SkillBonus(hero, kHeroTopLevel));
    SetRowText(*rows->Get("text_aura"), HeroText(hero, "Descp"));
    SetText(center, "text_info", hero.heroInfo);

    // Serves as a badge for the top level: it is always disabled and hidden while the hero is for
    // sale.
    center->Get<Button>("btn_levelmax")->SetEnabled(false).SetVisible(!forSale);
    center->Get("btn_buy")->SetVisible(forSale);
    if (forSale)
        ShowPurchase(center, heroIndex, options);
    return panel;
}

NodePtr InfoUI(int heroIndex, const HeroOptions& options)
{
    const HeroRow* hero = HeroAt(heroIndex);
    if (!hero)
        return nullptr;
    const int level = WeaponLevel(*hero);
    const bool owned = Record::GetInstance().IsBuyHero(hero->towerType);
    if (owned && level < kEquipTopLevel)
        return HeroLvlUpUI(heroIndex, options);
    // A hero who isn't owned is shown at level 1 whatever weapon level the record holds, which
    // also selects the purchase variant.
    return ShowHeroBaseUI(heroIndex, owned ? kEquipTopLevel : 1, {.callBack = options.callBack});
}

void BuyHero(int heroIndex, const PayReturnTable& then)
{
    Record& record = Record::GetInstance();
    const HeroRow* hero = HeroAt(heroIndex);
    // An unknown or already owned hero ends here, so nobody pays twice for the same one.
    if (!hero || record.IsBuyHero(hero->towerType))
        return;
    // Nothing is charged or added on this path; the offer only gets a closure that starts the
    // payment.
    if (hero->buyRMB)
        return OpenHeroOffer(hero->towerType, "text_CallBear3.png", FeeLine(*hero), [] { BuyGoods(kHeroGoods); });
    // A hero with neither price can't be bought.
    if (!hero->buyDiamond)
        return;
    // The hero is added only after the diamonds have been taken. If they fall short, the top-up
    // opens with `then` as its continuation, and the record gains no hero.
    if (!record.DelData(ESaveNumType::Diamond, *hero->buyDiamond))
        return BuyUI::BuyDiamond(then, *hero->buyDiamond);
    record.AddHero(hero->towerType);
    ShowTips(*hero);
    UpdateChooseLv();
    GsMgr_CloseTipUI();
}

NodePtr RewardFigure(const std::string& heroType)
{
    auto figure = Node::Create();
    // The model sits in a node of its own, so its offset of -30 is kept wherever the pop-up places
    // the figure.
    figure->AddAt(Uitl_GetHeroModel("stop", heroType), {0, -30});
    return figure;
}

} // namespace HeroUI

void OpenInfoUI(const HeroOptions& options)
{
    GsMgr_CreateTipUI(HeroUI::InfoUI(g_HeroIndex, options), {.entrance = TipUIConfig::heroInfoUI});
}

} // namespace hg
