// The pop-up with two offers of honey, replays, stamina or relive hearts.
#include "GameSceneMgr.h"
#include "Record.h"
#include "Ui/battle/LevelSceneUI.h"
#include "Ui/shop/BuyUI.h"
#include "Ui/shop/ItemGrant.h"
#include "battle/Pause.h"
#include "engine/Engine.h"
#include "shop/Pay.h"
#include "util/Dates.h"
#include "util/Recipes.h"
#include "util/Widgets.h"

namespace hg {
namespace {

// One of the two choices in the pop-up. Without a paycode it is paid in diamonds and granted here
// by count.
struct Offer {
    const char* desStr = "";
    int count = 0;
    // Diamonds; or yuan, for an offer that is goods.
    int moneyValue = 0;
    bool IsWuXian = false; // the count is of days without limit
    // When set, Buy passes this code to BuyGoods and never reaches Grant, so the count of such an
    // offer is only shown on the panel.
    std::optional<int> paycode;
};

struct ItemOffers {
    const char* panel;
    const char* icon;
    std::array<Offer, 2> offers;
};

// In the order of EBuyItem.
constexpr std::array<ItemOffers, 4> g_BuyItem{{
    {"Buy_Honey", "popup1_pfengmi.png", {{{"补充1组", 6, 600}, {"补充1个", 1, 100}}}},
    {"Buy_cwk", "popup1_pchongwan.png", {{{"无限重玩(30天)", 30, 2000, true}, {"无限重玩(5天)", 5, 500, true}}}},
    {"Buy_tili", "popup1_ptili.png", {{{"无限体力(30天)", 30, 2000, true}, {"补充5点", 5, 3, false, kTiliGoods}}}},
    {"Buy_Relive", "popup1_preborn.png", {{{"补充1组", 5, 1000}, {"补充2个", 2, 3, false, kReliveGoods}}}},
}};

const ItemOffers& OffersOf(EBuyItem kind)
{
    // EBuyItem starts at 1: Honey is row 0 and Relive row 3. A new kind needs its row at the
    // matching place.
    return g_BuyItem.at(static_cast<std::size_t>(kind) - 1);
}

// Answers the reward's text.
std::string Grant(EBuyItem kind, int count)
{
    Record& record = Record::GetInstance();
    switch (kind) {
    case EBuyItem::Honey:
        record.AddData(ESaveNumType::Honey, count, EDataGetType::Buy);
        return fmt::format("蜂蜜x{}", count);
    case EBuyItem::Replay:
        record.SetAuthorityRestart(true, Clock::Epoch(), Util_CurrDateLaterDate(count));
        // Any count but 5 reads as 30 days, which fits the two replay offers in the table. An
        // offer of another length needs its own text.
        return count == 5 ? "无限重玩5天" : "无限重玩30天";
    case EBuyItem::Tili:
        // Only the unlimited offer arrives here, because the one of five points has a paycode.
        // That is why the text can be fixed.
        record.AddNoDelTili(count);
        return "无限体力30天";
    case EBuyItem::Relive:
        record.AddData(ESaveNumType::Relive, count, EDataGetType::Buy);
        return fmt::format("复活心x{}", count);
    }
    return {};
}

void Buy(EBuyItem kind, const Offer& offer, const PayReturnTable& then)
{
    if (offer.paycode)
        return BuyGoods(*offer.paycode, then);
    // A failed payment leads to the diamond top-up, whose continuation opens this same pop-up
    // again with the first continuation still inside. The need passed on is the whole price, not
    // the shortfall: for the honey at 600 it is 600, however many diamonds the player holds.
    if (!Record::GetInstance().DelData(ESaveNumType::Diamond, offer.moneyValue))
        return BuyUI::BuyDiamond(PayReturnTable([kind, then] { BuyUI::BuyItem(kind, then); }), offer.moneyValue);

    ShowReward(OffersOf(kind).icon, Grant(kind, offer.count));
    GsMgr_CloseTipUI();
    // Whoever bought replays on the way to one need not be asked again.
    if (kind == EBuyItem::Replay && then.GetKind() == PayReturnTable::Kind::OpenReplayUI)
        LevelSceneUI_Prewave();
    else
        then.Run();
}

void ShowOffer(const NodePtr& center, EBuyItem kind, int side, const PayReturnTable& then)
{
    const ItemOffers& item = OffersOf(kind);
    // Sides count from 1, as the node names in the layout do.
    const Offer& offer = item.offers.at(side - 1);
    const auto part = [&](std::string_view name, int number) { return center->Get(fmt::format("{}{}", name, number)); };

    part("node", side)->Add(SparklingIcon(item.icon, side == 1 ? 128 : 104));
    part("Image_bg", side)->Add(KitSprite("tx_jl1.png"))->Run(Spinning(20));
    As<Label>(part("text_", side))->SetText(offer.desStr);
    // The layout numbers its texts through: text_1 and text_2 are the descriptions, text_3 and
    // text_4 the counts.
    As<BitmapLabel>(part("text_", side + 2))->SetText(fmt::format("×{}{}", offer.count, offer.IsWuXian ? "天" : ""));

    const NodePtr button = part("Button_", side);
    const PackageType currency = offer.paycode ? PackageType::RMB : PackageType::Diamond;
    button->AddAt(PriceTag(currency, offer.moneyValue, 0.75, kBigNumberFont), button->Center() + kButtonFace);
    // The offer can be held by reference because it lies in g_BuyItem, which lives as long as the
    // program. The continuation is a parameter of the caller and has to be copied.
    OnTap(button, [kind, &offer, then] { Buy(kind, offer, then); });
}

} // namespace

void BuyUI::BuyItem(EBuyItem kind, PayReturnTable then)
{
    const auto popup = Layout::Load("ui/Buy_Honey.json");
    // One layout serves every kind. Nothing here hides a panel, so the layout must keep them all
    // hidden at first.
    popup->Get(OffersOf(kind).panel)->SetVisible(true);
    ShowOffer(popup, kind, 1, then);
    ShowOffer(popup, kind, 2, then);
    // The move comes last, after both offers have taken their copies of the continuation.
    OnTap(popup, "Button_close", [then = std::move(then)] { ClosePurchasePopup(then); });
    GsMgr_CreateTipUI(popup);
    GameScene_SetPause(true);
}

} // namespace hg
