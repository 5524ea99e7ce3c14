/*
 * Buys from the shop, the top-up pop-ups, the item offers and the gift windows without a phone
 * host, so a tap grants at once. Each purchase is checked twice: by the change in the saved
 * counters and by the text of the reward window. That window has to be dismissed before the next
 * tap. Counting() hands in a continuation whose runs tell when a window counts as finished.
 */
#include "shop/ShopFixture.h"

#include "GameSceneMgr.h"
#include "Globals.h"
#include "Ui/shop/BuyUI.h"
#include "Ui/shop/ItemGrant.h"
#include "Ui/shop/ShopUI.h"
#include "engine/Services.h"

namespace hg {
namespace {

using enum ESaveNumType;

class Shop : public ShopFixture {
protected:
    void Open(EShopTab tab)
    {
        Start();
        ShopUI_Open(tab, Counting());
        Wait(kEntrance);
    }

    // `gains` holds signed changes, so a price is a negative entry, and a counter that is not
    // listed must not change. `reward` need only be a part of the reward text.
    struct Sale {
        const char* button;
        Counts gains;
        const char* reward;
    };

    // The sales run in one open shop, so balances carry over from row to row. The last check stops
    // this function when a sale has closed the shop, since later buttons could not be found.
    void ExpectSales(const std::vector<Sale>& sales)
    {
        for (const Sale& sale : sales) {
            EXPECT_EQ(Buy(sale.button), sale.gains) << sale.button;
            EXPECT_NE(TextOf("Reward").find(sale.reward), std::string::npos) << TextOf("Reward");
            DismissReward();
            ASSERT_TRUE(ShopUI::IsOpen());
        }
    }
};

TEST_F(Shop, EveryPackGrantsWhatItShowsAndOnceOnlyPacksLeaveTheShelf)
{
    Open(EShopTab::Gifts);
    // Exactly the price of the one pack that costs diamonds, Buy3.
    Give(Diamond, 800);
    ExpectSales({
        {"Buy1", {{Honey, 6}, {Relive, 6}, {Food, 3000}}, "礼包购买成功！×6×6×3000"},
        {"Buy2", {{Honey, 3}, {Relive, 2}, {Food, 1000}}, "×3×2×1000"},
        {"Buy3",
         {{Diamond, -800}, {LevelBuff1, 5}, {LevelBuff2, 5}, {LevelBuff3, 5}, {LevelBuff4, 5}, {Food, 2000}},
         "×5×5×5×5×2000"},
        {"Buy4", {{Honey, 10}, {Relive, 10}, {Food, 5000}}, "×10×10×5000"},
        {"Buy5", {{Honey, 5}, {Relive, 4}, {Food, 2000}}, "×5×4×2000"},
        {"Buy6", {{Honey, 20}, {Relive, 14}, {Food, 10000}}, "×20×14×10000"},
        {"Buy7", {{Honey, 1}, {Relive, 1}, {Food, 200}}, "×1×1×200"},
    });
    // Buy1 and Buy7 are sold once and vanish, while Buy2 can be bought again.
    EXPECT_FALSE(Find("Buy1"));
    EXPECT_TRUE(Find("Buy2"));
    EXPECT_FALSE(Find("Buy7"));
    EXPECT_DOUBLE_EQ(Do("record")["record"]["m_LogData"]["recharge"].AsDouble(), 7100.01);
}

TEST_F(Shop, AnAchievementThatAPackCompletesIsAnnouncedOnlyOnceItsRewardIsClosed)
{
    Open(EShopTab::Gifts);
    // The pack's 3000 cakes on top of a new game's 2000 reach the 5000 that the achievement asks
    // for.
    ASSERT_FALSE(Record::GetInstance().GetAchievementComplete("money_01"));
    Buy("Buy1");
    ASSERT_TRUE(Record::GetInstance().GetAchievementComplete("money_01"));
    EXPECT_FALSE(WaitUntil([] { return Find("CompleteTip") != nullptr; }, 3)) << "never over the reward";
    EXPECT_TRUE(IsShown("Reward"));

    DismissReward();
    EXPECT_FALSE(IsShown("Reward"));
    EXPECT_EQ(TextOf("CompleteTip"), "小熊蛋糕总收获达到5000个");
    // The tip goes away without a tap.
    Wait(2.3);
    EXPECT_FALSE(Find("CompleteTip"));
}

TEST_F(Shop, EveryItemCostsItsPrice)
{
    Open(EShopTab::Items);
    // The balances just cover the list: 100 + 200 + 2000 + 2000 diamonds, and 100 + 4 × 400 cakes.
    // A price that is too high leaves a later row short.
    Give(Diamond, 4300);
    Give(Food, 1700);
    ExpectSales({
        {"Buy1", {{Diamond, -100}, {Honey, 1}}, "蜂蜜x1"},
        {"Buy2", {{Diamond, -200}, {Relive, 1}}, "复活心x1"},
        {"Buy3", {{Food, -100}, {Tili, 1}}, "体力x1"},
        {"Buy4", {{Diamond, -2000}}, "无限重玩:30天"},
        {"Buy5", {{Diamond, -2000}, {Tili, 5}}, "无限体力:30天"},
        {"Buy6", {{Food, -400}, {LevelBuff1, 1}}, "攻击剑x1"},
        {"Buy7", {{Food, -400}, {LevelBuff2, 1}}, "远视镜x1"},
        {"Buy8", {{Food, -400}, {LevelBuff3, 1}}, "熊币箱x1"},
        {"Buy9", {{Food, -400}, {LevelBuff4, 1}}, "移动鞋x1"},
    });
    // Buy4 and Buy5 sell time, which shows here and not in the counters. Stamina bought by the
    // piece has no such label.
    EXPECT_EQ(TextOf("Buy4/Stock"), "剩余:30天");
    EXPECT_EQ(TextOf("Buy5/Stock"), "剩余:30天");
    EXPECT_EQ(TextOf("Buy3/Stock"), "");
}

TEST_F(Shop, TheReplayRightCountsItsLastDayUntilItsLastSecond)
{
    Open(EShopTab::Items);
    // A right of one hour. Days are rounded up, so one second before the end still reads as one
    // day, and at the end itself the label is empty.
    Record::GetInstance().SetAuthorityRestart(true, Clock::Epoch(), 3600);
    const int64_t end = Record::GetInstance().GetAuthorityRestart().endDate;
    for (auto [now, stock] : {std::pair{end - 1, "剩余:1天"}, {end, ""}}) {
        SetClock(now);
        // Draws the tab again, so that the label is made with the new time.
        ShopUI::ShowTab(EShopTab::Items);
        EXPECT_EQ(TextOf("Buy4/Stock"), stock) << now - end;
    }
}

TEST_F(Shop, CakeAndDiamondPacksFillTheCounters)
{
    Open(EShopTab::Cakes);
    Give(Food, 60000);
    ExpectSales({{"Buy1", {{Food, 4000}}, "小熊蛋糕 +4000"},
                 {"Buy2", {{Food, 9900}}, "+9900"},
                 {"Buy3", {{Food, 28500}}, "+28500"}});
    // The diamond tab uses the same button names as the cake tab.
    Tap("btn_incdiamond");
    ExpectSales({{"Buy1", {{Diamond, 400}}, "钻石 +400"},
                 {"Buy2", {{Diamond, 990}}, "+990"},
                 {"Buy3", {{Diamond, 2850}}, "+2850"}});
    // 60000 + 4000 + 9900 + 28500 = 102400, more than the counter shows, hence the plus sign. The
    // diamonds, 400 + 990 + 2850 = 4240, fit.
    EXPECT_EQ(TextOf("shopUI/cookie"), "99999+");
    EXPECT_EQ(TextOf("shopUI/diamond"), "4240");

    // Six purchases have not run the continuation; closing the shop does.
    EXPECT_EQ(m_Continued, 0);
    Tap("btnclose");
    EXPECT_EQ(m_Continued, 1);
}

TEST_F(Shop, TooFewCakesBuyNothingAndTurnToTheCakeTab)
{
    Open(EShopTab::Items);
    // One cake short of the price of 400.
    Give(Food, 399);
    EXPECT_EQ(Buy("Buy6"), Counts{});
    EXPECT_TRUE(Shows("蛋糕不足,请购买蛋糕!"));
    EXPECT_TRUE(IsShown("Btn13"));
}

TEST_F(Shop, ScrollingFromAButtonBuysNothing)
{
    Open(EShopTab::Gifts);
    const Vec2 button = Screen::CenterOf(*Find("Buy3"));
    // The press starts on the buy button, but a drag must scroll the list and not count as a tap.
    EXPECT_EQ(Gains([&] { Drag(button, button + Vec2{0, 200}); }), Counts{});
    EXPECT_GT(Screen::CenterOf(*Find("Buy3")).y, button.y + 150);
}

TEST_F(Shop, TheFirstTopUpIsTheLargestPackAndLaterOnesFitTheNeed)
{
    Start();
    // The same need of 100 gets the largest pack first and the smallest one afterwards. A need of
    // 4000 is met exactly by 4000, 4001 takes the next size, and 30000, beyond any pack, gets the
    // largest.
    for (auto [need, cakes] : {std::pair{100, 28500}, {100, 4000}, {4000, 4000}, {4001, 9900}, {30000, 28500}}) {
        BuyUI::BuyFood(Counting(), need);
        Wait(kEntrance);
        EXPECT_EQ(Buy("btn_buynow"), (Counts{{Food, cakes}})) << need;
        EXPECT_FALSE(GsMgr_GetTipUI());
        DismissReward();
    }
    EXPECT_EQ(m_Continued, 5);

    // On this channel the diamond top-up opens the shop itself instead of a pop-up.
    g_MediaCode = "Zelpa";
    BuyUI::BuyDiamond();
    EXPECT_TRUE(IsShown("shopUI/Btn14"));
}

TEST_F(Shop, EveryItemOfferGrantsItsAmount)
{
    Start();
    const std::tuple<EBuyItem, const char*, Counts, const char*> offers[]{
        {EBuyItem::Honey, "Button_1", {{Diamond, -600}, {Honey, 6}}, "蜂蜜x6"},
        {EBuyItem::Honey, "Button_2", {{Diamond, -100}, {Honey, 1}}, "蜂蜜x1"},
        {EBuyItem::Replay, "Button_1", {{Diamond, -2000}}, "无限重玩30天"},
        {EBuyItem::Replay, "Button_2", {{Diamond, -500}}, "无限重玩5天"},
        {EBuyItem::Tili, "Button_2", {{Tili, 5}}, "体力 +5"},
        {EBuyItem::Tili, "Button_1", {{Diamond, -2000}, {Tili, 5}}, "无限体力30天"},
        {EBuyItem::Relive, "Button_1", {{Diamond, -1000}, {Relive, 5}}, "复活心x5"},
        {EBuyItem::Relive, "Button_2", {{Relive, 2}}, "复活心 +2"},
    };
    // The sum of the diamond prices below: 700 for honey, 2500 for replays, 2000 for stamina and
    // 1000 for revivals.
    Give(Diamond, 6200);
    for (const auto& [kind, button, gains, reward] : offers) {
        BuyUI::BuyItem(kind, Counting());
        Wait(kEntrance);
        EXPECT_EQ(Buy(button), gains) << reward;
        EXPECT_EQ(TextOf("Reward"), reward);
        DismissReward();
    }
    EXPECT_EQ(m_Continued, 8);
    const ReplayRight right = Record::GetInstance().GetAuthorityRestart();
    // The second replay right extends the first: 30 + 5 days. The 10 seconds allow for the time
    // that passes between the two purchases.
    EXPECT_NEAR(right.endDate - right.startDate, 35 * 86400, 10);
}

TEST_F(Shop, AnOfferThatCostsTooMuchComesBackAfterTheTopUp)
{
    Start();
    Give(Diamond, 50);
    BuyUI::BuyItem(EBuyItem::Honey, Counting());
    Wait(kEntrance);
    // 50 diamonds do not pay for a price of 100, so the tap leads to the top-up. Closing that
    // brings the offer back with its continuation still waiting, and closing the offer runs it.
    EXPECT_EQ(Buy("Button_2"), Counts{});
    Tap("btn_close");
    Wait(kEntrance);
    EXPECT_TRUE(IsShown("Buy_Honey"));
    EXPECT_EQ(m_Continued, 0);
    Tap("Button_close");
    EXPECT_EQ(m_Continued, 1);
}

TEST_F(Shop, FreeCakesLeadToThePackAndADropCostsNothing)
{
    Start();
    // With the last argument true the window first gives away 150 cakes and has no close button;
    // the priced pack follows once the reward is dismissed.
    OpenGiftUI(ShopGiftConfig(4), Counting(), true);
    Wait(kEntrance);
    EXPECT_FALSE(IsShown("GiftUI/Button_Close"));
    EXPECT_EQ(Buy("Button_LingQu"), (Counts{{Food, 150}}));
    DismissReward();
    EXPECT_TRUE(Shows("至尊宝盒,资费20元,内含丰富道具！"));

    OpenGiftUI(DropConfig(1), Counting());
    EXPECT_FALSE(Shows("资费"));
    EXPECT_EQ(Buy("Button_LingQu"), (Counts{{Honey, 1}, {Relive, 1}, {Food, 200}}));
    EXPECT_FALSE(GsMgr_GetTipUI());
    // The pack was not bought, and taking the drop does not run its continuation either.
    EXPECT_EQ(m_Continued, 0);
}

TEST_F(Shop, AnEntryWithAForeignPictureIsGrantedButNotDrawn)
{
    Start();
    // The cakes' picture path leads out of the picture folder. Their 7 are still granted, but the
    // reward text lists only the honey's ×2.
    const GiftPack pack{
        .sedIcon = "shop_gift1.png",
        .gift = {{EShopItemType::Food, 7, "../../nothing.png"}, {EShopItemType::Honey, 2, "popup1_pfengmi.png"}}};
    EXPECT_EQ(Gains([&] { GetGift(pack, false); }), (Counts{{Food, 7}, {Honey, 2}}));
    EXPECT_EQ(TextOf("Reward"), "礼包领取成功！×2");
}

} // namespace
} // namespace hg
