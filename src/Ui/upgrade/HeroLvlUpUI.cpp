// The level-up screen of a hero who is owned and below the top level.
#include "GameSceneMgr.h"
#include "Record.h"
#include "Ui/front/ChooseLevelUI.h"
#include "Ui/front/Progression.h"
#include "Ui/shop/BuyUI.h"
#include "Ui/upgrade/HeroSheet.h"
#include "Ui/upgrade/Step.h"
#include "engine/Engine.h"
#include "util/Recipes.h"
#include "util/RewardPopup.h"
#include "util/Widgets.h"

namespace hg {
namespace HeroUI {
namespace {

constexpr double kPriceScale = 0.75;

// What one tap buys. It is worked out from the hero's current level, so it holds only until that
// level changes.
struct LevelOffer {
    int levels = 1;
    ESaveNumType currency = ESaveNumType::Food;
    int price = 0;
};

int SkillLevel(const HeroRow& hero)
{
    return Record::GetInstance().GetSkillLvl(hero.towerType);
}

// Prices the step from the current level to the next, so the hero has to be below the top level. A
// level without a price costs 0, and any money type other than diamonds is charged as food.
LevelOffer OneLevel(const HeroRow& hero)
{
    const HeroSkillLevel& next = hero.AtLevel(SkillLevel(hero) + 1);
    return {.currency = next.moneyType == PackageType::Diamond ? ESaveNumType::Diamond : ESaveNumType::Food,
            .price = next.lvlUpMoney.value_or(0)};
}

// The number of levels shrinks as the hero rises, while the price is one fixed sum from the hero's
// row, whatever the level.
LevelOffer AllLevels(const HeroRow& hero)
{
    return {.levels = kHeroTopLevel - SkillLevel(hero), .currency = ESaveNumType::Diamond, .price = hero.lvlUpMaxMoney};
}

void ShowPrice(Node& field, int price)
{
    Util::ReplaceWithBMFont(kNumberFont, field.shared_from_this(), std::to_string(price), kPriceScale)
        ->SetPosition(field.Center());
}

void ShowOffers(Node& center, const HeroRow& hero, int level)
{
    // Both columns start from the current level and differ only in the level they lead to: the
    // next one in bg2, the top one in bg3. `level` is the weapon's level, yet it also selects the
    // skill bonus, so the figures rely on weapon and skill rising together.
    const auto showGain = [&](const char* attackField, const char* bonusField, int to) {
        ShowStep(*center.Get(attackField), std::to_string(WeaponAttack(hero, level)),
                 std::to_string(WeaponAttack(hero, to)));
        ShowStep(*center.Get(bonusField), SkillBonus(hero, level), SkillBonus(hero, to));
    };
    showGain("bg2/text_atk2/Image_38", "bg2/text_skilldamage/Image_40", level + 1);
    showGain("bg3/text_atk2_0/Image_41", "bg3/text_skilldamage_0/Image_42", kHeroTopLevel);

    const LevelOffer next = OneLevel(hero);
    ShowPrice(*center.Get("bg2/text_lvupcost/Image_barbg2_0"), next.price);
    center.Get("bg2/text_lvupcost/Image_17")->SetVisible(next.currency == ESaveNumType::Food);
    center.Get("bg2/text_lvupcost/Image_18")->SetVisible(next.currency == ESaveNumType::Diamond);
    ShowPrice(*center.Get("bg3/text_lvupcost_0/Image_barbg2_0"), AllLevels(hero).price);
}

void UpdateInfoUI(Node& center, int heroIndex)
{
    const HeroRow& hero = *HeroAt(heroIndex);
    const int level = WeaponLevel(hero);
    // InfoUI opens the level-up screen only below the weapon's top level, so this is reached after
    // a purchase has brought the hero there. There is no next level to show then, and the
    // top-level screen is opened instead.
    if (level >= kEquipTopLevel)
        return GsMgr_CreateTipUI(ShowHeroBaseUI(heroIndex, level, {}), {.entrance = TipUIConfig::heroInfoUI});
    ShowLevel(*center.Get("Panel_all/Node_bear"), SkillLevel(hero));
    ShowWeapon(*center.Get("Panel_all"), hero, level);
    ShowOffers(center, hero, level);
}

// Has to run after the levels were added: the new level is read from the record, while the old one
// must be passed in because the record no longer has it.
void ShowHeroUpTips(const HeroRow& hero, int before)
{
    const int after = SkillLevel(hero);
    Util_AddItemAction({.node = RewardFigure(hero.towerType),
                        .rows = {{"text_atk2.png", std::to_string(WeaponAttack(hero, before)),
                                  std::to_string(WeaponAttack(hero, after))},
                                 {"text_skilldamage.png", SkillBonus(hero, before), SkillBonus(hero, after)}}});
}

// `center` is the level-up screen to refill, if one is open.
void BuyLevels(int heroIndex, LevelOffer offer, const NodePtr& center, const PayReturnTable& afterTopUp)
{
    Record& record = Record::GetInstance();
    const HeroRow& hero = *HeroAt(heroIndex);
    const int before = SkillLevel(hero);
    // Stops a tap at the top level before anything is charged. AllLevels would then offer 0
    // levels, still at its full price.
    if (before >= kHeroTopLevel)
        return;
    // The payment comes first and decides the rest. If it fails, no level is added and the player
    // is sent to the top-up for the currency that was short, with `afterTopUp` as the
    // continuation.
    if (!record.DelData(offer.currency, offer.price))
        return (offer.currency == ESaveNumType::Food ? BuyUI::BuyFood : BuyUI::BuyDiamond)(afterTopUp, offer.price);
    record.AddSkillLvl(hero.towerType, offer.levels);
    // Refills the open screen before the reward is shown, since the refill may itself open the
    // top-level screen.
    if (center)
        UpdateInfoUI(*center, heroIndex);
    ShowHeroUpTips(hero, before);
    UpdateChooseLv();
}

} // namespace

NodePtr HeroLvlUpUI(int heroIndex, const HeroOptions& options)
{
    auto panel = Layout::Load("ui/Bear_Levelup.json");
    const auto center = panel->Get("Center");
    WireFrame(center, "Button_close", heroIndex, options);
    if (IsPickingHero(options)) {
        AddConfirmButton(*center, options);
        center->Get("bg1")->SetVisible(false);
        center->Get("Board")->SetVisible(true);
    }

    const HeroRow& hero = *HeroAt(heroIndex);
    // Copies the index, the options and the pointer to `center`, because the closure runs on a
    // later tap, when the parameters of this function are gone.
    const auto buy = [=](LevelOffer offer) {
        BuyLevels(heroIndex, offer, center, Reopen(heroIndex, options, TipUIConfig::heroInfoUI));
    };
    // The offer is computed at each tap, not when the screen is built. The screen stays open after
    // a purchase, and a stored offer would keep the old level's price.
    OnTap(center, "bg2/btn_lvupone", [buy, &hero] { buy(OneLevel(hero)); });
    Btn_Light(OnTap(center, "bg3/btn_onebtntomax", [buy, &hero] { buy(AllLevels(hero)); }), KitPath("btn1_y1.png"));
    ShowHero(*center, *center->Get("Panel_all/Node_bear"), *center->Get("Bear_name"), hero);
    UpdateInfoUI(*center, heroIndex);
    return panel;
}

} // namespace HeroUI

void OnClickLvlUp()
{
    constexpr int kFirstHero = 1;
    const HeroRow& hero = *HeroAt(kFirstHero);
    // Makes the step harmless to repeat: once the hero is above level 1, nothing more is bought.
    if (HeroUI::SkillLevel(hero) > 1)
        return;
    // The lesson may have opened another hero's screen, which must not show this one's figures.
    const auto popup = GsMgr_GetTipUI();
    // The button's name tells a level-up screen from other pop-ups. If no matching screen is open,
    // the purchase still goes through, with no screen to refill.
    const bool shown = popup && popup->Find("btn_lvupone") && g_HeroIndex == kFirstHero;
    HeroUI::BuyLevels(kFirstHero, HeroUI::OneLevel(hero), shown ? popup->Get("Center") : nullptr, {});
}

} // namespace hg
