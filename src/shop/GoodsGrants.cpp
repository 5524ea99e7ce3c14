/*
 * Turns the id of paid goods into a reward: the gain goes into the Record and a notice tells the
 * player. The money and gift functions look the id up in the shop's own tables, so one function
 * serves several goods, while the hero, relive and tili functions ignore the id and give a fixed
 * reward.
 */
#include "shop/GoodsGrants.h"

#include "Globals.h"
#include "HeroConfig.h"
#include "Record.h"
#include "Ui/front/ChooseLevelUI.h"
#include "Ui/front/Progression.h"
#include "Ui/shop/ItemGrant.h"
#include "Ui/upgrade/HeroUI.h"
#include "battle/Tower.h"
#include "core/Tower.h"
#include "engine/Log.h"

namespace hg::Pay {
namespace {

constexpr char kSoldHero[] = "Bear3";

void GrantPack(const MoneyPacks& packs, int goodsId, ESaveNumType kind, std::string_view word)
{
    // The loop goes on after a match, so each row that carries the id is granted. An id that no
    // row carries adds nothing and shows nothing.
    for (const MoneyPack& pack : packs) {
        if (pack.buyId != goodsId)
            continue;
        Record::GetInstance().AddData(kind, pack.count, EDataGetType::Buy);
        ShowReward(pack.sedIcon, fmt::format("{} +{}", word, pack.count));
    }
}

void ShowBoughtHero()
{
    const std::string name = Tower::ConfigOf(kSoldHero).GetString("Name");
    Util_AddItemAction({.scale = 1.1,
                        .text = fmt::format("“{}” {}成功!", name, g_GouMaiInfo),
                        .node = HeroUI::RewardFigure(kSoldHero)});
}

} // namespace

void BuyMoney(int goodsId)
{
    GrantPack(ShopFoodConfig, goodsId, ESaveNumType::Food, "小熊蛋糕");
    GrantPack(ShopDiamondConfig, goodsId, ESaveNumType::Diamond, "钻石");
}

void BuyShopGift(int goodsId)
{
    const auto& packs = ShopGiftConfig();
    // Gifts are numbered from 1 by their place in the table: a match at index 2 is passed on as
    // gift 3.
    for (std::size_t i = 0; i < packs.size(); ++i)
        if (packs[i].buyId == goodsId)
            return OnBuyGiftSuccess(static_cast<int>(i) + 1);
}

void BuyHero(int)
{
    Record::GetInstance().AddHero(kSoldHero);
    ShowBoughtHero();
    Tower_ChangeAnimal(kSoldHero, 1);
    // A hero without an index leaves the present selection as it was.
    g_SelectHero = HeroIndexOf(kSoldHero).value_or(g_SelectHero);
    AddHeroMode(kSoldHero);
}

void BuyRelive2(int)
{
    Record::GetInstance().AddData(ESaveNumType::Relive, 2, EDataGetType::Buy);
    ShowReward("popup1_preborn.png", "复活心 +2");
}

void BuyTili5(int)
{
    Record::GetInstance().AddTili(5, EDataGetType::Buy);
    ShowReward("popup1_ptili.png", "体力 +5");
}

} // namespace hg::Pay
