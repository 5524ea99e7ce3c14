/*
 * Plays purchases against a phone host that the tests answer by hand. A test picks the billing
 * channel before the start, taps an offer, reads the requested pay code from the host's call log
 * and then sends answers written as a pay code, `^` and a result. Items, pop-ups and the
 * continuation must follow from those answers and not from the tap. The channel, the carrier and
 * the host's switches are globals, so a value set by one step still holds for the steps after it.
 */
#include "shop/ShopFixture.h"

#include "GameSceneMgr.h"
#include "Globals.h"
#include "Ui/shop/BuyUI.h"
#include "Ui/shop/ShopUI.h"
#include "shop/Pay.h"
#include "shop/PayCodeConfig.h"

#include <set>

#include <fmt/core.h>

namespace hg {
namespace {

using enum ESaveNumType;

class Billing : public ShopFixture {
protected:
    // The options are filled in before Start, which launches the game with them.
    void StartOn(const std::string& channel)
    {
        options.phone = true;
        options.control = channel;
        Start();
    }

    void AskForStamina()
    {
        BuyUI::BuyItem(EBuyItem::Tili, Counting());
        Wait(kEntrance);
        // On the phone a tap is no more than a request. It changes no counter, and Gains drops
        // unchanged counters, so the result is an empty map.
        EXPECT_EQ(Buy("Button_2"), Counts{});
    }

    // Picks the DoPay calls out of the host's log, in the order they were made. The pay code is
    // the first value of such a call.
    std::vector<std::string> RequestedCodes()
    {
        std::vector<std::string> codes;
        const Json answer = Do("host");
        for (const Json& call : answer["calls"].Items())
            if (call["method"] == "DoPay")
                codes.push_back(call["values"][0].AsString());
        return codes;
    }

    // Throws for goods that have no code on the current channel, so the channel has to be set
    // first.
    static std::string Code(int goods) { return GetGoodsPayCode(goods).value(); }

    // Sends the whole batch before waiting, and measures the gains over all of it. An answer that
    // grants too much or too little therefore shows in the sum.
    Counts Answer(const std::string& verb, const std::vector<std::string>& texts)
    {
        return Gains([&] {
            for (const std::string& text : texts)
                Do(fmt::format("host {} {}", verb, text));
            Wait(0.2);
        });
    }
};

TEST_F(Billing, EveryChannelsCodesLeadBackToTheirGoods)
{
    std::set<const PayCodeTable*> tables;
    for (const char* channel :
         {"Korvi", "Zelpa", "Mif",  "Urno",  "Plovi", "Trebka", "Vosse", "Dovri", "Galdo", "Ostrel", "Rissa",
          "Wepo",  "Yarbi", "Selk", "Zunta", "Tavno", "Hesko",  "Jorra", "Abrel", "Bisko", "Cumra",  "Nelvi"}) {
        g_MediaCode = channel;
        tables.insert(&GetGoodsPayCodeTable());
        for (int goods = 1001; goods <= 1015; ++goods)
            EXPECT_EQ(GetGoodsIdByPayCode(Code(goods)), goods) << channel;
        EXPECT_EQ(GetGoodsPayCode(1016).has_value(), g_MediaCode == "Urno" || g_MediaCode == "Plovi");
    }
    // Counts distinct table addresses: 22 channels with 19 tables, so three of them meet a table
    // that an earlier channel already used.
    EXPECT_EQ(tables.size(), 19U);
    // The channel is still Nelvi here, the last one of the loop.
    EXPECT_EQ(Code(1015).size(), 14U);
}

TEST_F(Billing, ThePopUpWaitsForTheHostsAnswerEvenWhileABattleIsPaused)
{
    StartOn("Nelvi");
    Do("level 1 1");
    AskForStamina();
    EXPECT_TRUE(Do("battle")["paused"].AsBool());
    EXPECT_EQ(RequestedCodes(), std::vector{Code(kTiliGoods)});
    EXPECT_TRUE(GsMgr_GetTipUI());

    // Result 1 means paid. The grant, the closing of the pop-up and the continuation all hang on
    // this answer.
    EXPECT_EQ(Answer("pay", {Code(kTiliGoods) + "^1"}), (Counts{{Tili, 5}}));
    EXPECT_FALSE(GsMgr_GetTipUI());
    EXPECT_EQ(m_Continued, 1);
}

TEST_F(Billing, APaidAnswerBehindBadOnesIsStillGranted)
{
    StartOn("Mif");
    ShopUI_Open(EShopTab::Cakes);
    // In turn: a refusal, an answer with both fields empty, an unknown code, a code without a
    // result, and a paid one. Goods 1004 bring the 400 diamonds, and none of the four before it
    // may stop that.
    EXPECT_EQ(Answer("pay", {Code(1001) + "^0", "^", "12345^1", Code(1002), Code(1004) + "^1"}),
              (Counts{{Diamond, 400}}));
    EXPECT_EQ(TextOf("shopUI/diamond"), "400");
}

TEST_F(Billing, AContinuationRunsOnceAndOnlyForItsOwnPurchase)
{
    StartOn("Mif");
    AskForStamina();
    // A refusal for other goods must leave the waiting continuation alone.
    Answer("pay", {Code(1001) + "^0"});
    EXPECT_EQ(m_Continued, 0);
    Tap("Button_close");
    // The pop-up is already closed, yet the paid answer still grants its 5 stamina. Closing and
    // answering together run the continuation once, not twice.
    EXPECT_EQ(Answer("pay", {Code(kTiliGoods) + "^1"}), (Counts{{Tili, 5}}));
    EXPECT_EQ(m_Continued, 1);
    DismissReward();

    AskForStamina();
    // Two equal answers for one purchase take the count from 1 to 2, not to 3.
    Answer("pay", {Code(kTiliGoods) + "^2", Code(kTiliGoods) + "^2"});
    EXPECT_EQ(m_Continued, 2);

    // Goods 1016 have no code on this channel. An answer with an empty code must not be taken for
    // theirs and run the continuation.
    BuyGoods(1016, Counting());
    Answer("pay", {"^"});
    EXPECT_EQ(m_Continued, 2) << "goods without a pay code were never asked for";
}

TEST_F(Billing, ALateAnswerLeavesThePopUpThatCameAfterItsOwn)
{
    StartOn("Mif");
    // The continuation opens the honey offer, so that a pop-up of another purchase is on screen
    // when the checks run. The answer for the revival goods grants its 2 items and must not close
    // that one.
    BuyUI::BuyItem(EBuyItem::Relive, PayReturnTable([] { BuyUI::BuyItem(EBuyItem::Honey); }));
    Wait(kEntrance);
    Tap("Button_2");
    Tap("Button_close");
    EXPECT_EQ(Answer("pay", {Code(kReliveGoods) + "^1"}), (Counts{{Relive, 2}}));
    EXPECT_TRUE(IsShown("Buy_Honey"));
}

TEST_F(Billing, SomeCarriersGetShortPriceTexts)
{
    StartOn("Mif");
    g_OperatorsType = 1;
    BuyUI::BuyDiamond();
    EXPECT_TRUE(Shows("仅需19元内含大量钻石!"));
    OpenGiftUI(ShopGiftConfig(4));
    EXPECT_TRUE(Shows("至尊宝盒,资费20元!"));
    // With this switch off, the cake offer carries no price text, whatever the carrier.
    g_IsShowInfo = false;
    BuyUI::BuyFood();
    EXPECT_FALSE(Shows("仅需"));
}

TEST_F(Billing, TrebkaAsksFirstAndForgetsACancelledPurchase)
{
    StartOn("Trebka");
    AskForStamina();
    EXPECT_TRUE(Shows("补充5点体力，花费3元？"));
    Tap("DialogBox/Button_Right");
    // This channel puts its own dialog before the request, so declining there means the host is
    // never called. The refusal sent next finds no purchase waiting and runs nothing.
    EXPECT_TRUE(RequestedCodes().empty());
    Answer("pay", {Code(kTiliGoods) + "^0"});
    EXPECT_EQ(m_Continued, 0);

    // The offer is still usable after the cancelled try, and confirming leaves exactly one request
    // in the log.
    Tap("Button_2");
    Tap("DialogBox/Button_Left");
    EXPECT_EQ(RequestedCodes(), std::vector{Code(kTiliGoods)});
}

TEST_F(Billing, AnAnswersSwitchesApplyWhateverItsResult)
{
    StartOn("Mif");
    // After the code and the result come switches in the order of the control text after its
    // channel: 0^1^0^1^0^0^0^1. The third, 0, turns the buying word into "获取"; the fourth and
    // eighth, 1, show the activity and the B gift; the fifth to seventh, 0, hide the rest. They
    // apply although the result is 0.
    Answer("pay", {Code(1001) + "^0^0^1^0^1^0^0^0^1"});
    EXPECT_EQ(g_GouMaiInfo, "获取");
    EXPECT_TRUE(g_ShowActiveUI && g_ShowBGift);
    EXPECT_FALSE(g_ShowRequestBtn || g_ShowLevelRequestBtn || g_ShowAGift);

    // The fee line is missing from the first opening of the shop and back at the second.
    for (const bool shown : {false, true}) {
        ShopUI_Open();
        EXPECT_EQ(Shows(g_NoteItemTip), shown) << "the host hides one fee line";
    }
}

TEST_F(Billing, TheBoughtHeroIsPutToUse)
{
    Start();
    // No host is asked here, so the goods are granted within the call.
    BuyGoods(kHeroGoods);
    EXPECT_EQ(Record::GetInstance().GetUseTower(), "Bear3");
    EXPECT_TRUE(Shows("” 购买成功!"));
}

TEST_F(Billing, ActivityRewardsSkipWhatIsMalformed)
{
    StartOn("Mif");
    // Kinds stand before the underscore and amounts after it, paired by position: 2 gets 100 and
    // then 50, 5 gets 1, and 11 has no amount left and adds nothing. The reward text shows the two
    // amounts of kind 2 as one sum, 150.
    EXPECT_EQ(Answer("active", {"2^2^5^11_100^50^1"}), (Counts{{Food, 150}, {Honey, 1}}));
    EXPECT_EQ(TextOf("Reward"), "领取成功×150×1");
    // Zero, negative, fractional and huge amounts, and kinds that are no whole number, add
    // nothing. The 2 stamina come from the last text, which the bad ones before it must not hold
    // up.
    EXPECT_EQ(Answer("active", {"2", "3^3^3^3^7^x^2.5_0^-4^1.5^1e30^1^1^1", "4_2"}), (Counts{{Tili, 2}}));
}

} // namespace
} // namespace hg
