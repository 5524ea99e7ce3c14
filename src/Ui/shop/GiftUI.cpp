// The pop-up that offers one gift pack, and the free cakes that may come before it.
#include "GameSceneMgr.h"
#include "Globals.h"
#include "LangBridge.h"
#include "Record.h"
#include "Ui/shop/BuyUI.h"
#include "Ui/shop/ItemGrant.h"
#include "battle/Pause.h"
#include "engine/Engine.h"
#include "shop/Pay.h"
#include "util/Recipes.h"
#include "util/Widgets.h"

namespace hg {
namespace {

constexpr char g_BuyPath_Gift[] = "ui_gift_btnword_buy.png";
constexpr char g_GetPath_Gift[] = "ui_gift_btnword_get.png";
// Being constexpr lets fmt check the placeholders at compile time. They take the pack's name, then
// its price in yuan.
constexpr char g_NoteGiftTip[] = "{},资费{}元,内含丰富道具！";

// Three rows of fifty make the 150 cakes that OpenGiftUIFree books. Its reward text spells out 150
// by hand, so change the three together.
constexpr int kFreeRows = 3;
constexpr int kFreeCakesPerRow = 50;
constexpr double kRowPitch = 100;

// Builds the body that both pop-ups share, without wiring taps or showing it: callers add the rows
// and taps, then call ShowGiftPopup. sedIcon and nameIcon are used without a check, so a pack
// offered here needs both.
NodePtr GiftUICreate(const GiftPack& pack, std::string_view buttonWord)
{
    auto panel = Layout::Load("ui/Star_bag.json");
    panel->Get("Image_bg2")->Add(KitSprite("light2.png"), -1)->SetOpacity(100).Run(Spinning(30));
    panel->Get<Sprite>("Picture")->SetPicture(KitPath(pack.sedIcon));
    Anim_GiftBeat(panel->Get("Picture"));
    panel->Get("Name")->Add(KitSprite(pack.nameIcon));

    const NodePtr button = panel->Get("Button_LingQu");
    button->AddAt(KitSprite(buttonWord), button->Center() + kButtonFace);
    Btn_Light(button, KitPath("ui_gift_btn.png"), 1, 300);
    Anim_Creep(button);
    return panel;
}

// Rows count from the bottom.
void AddRow(const NodePtr& panel, int row, std::string_view icon, int64_t count)
{
    const auto strip = Layout::Load("ui/parts/Gift_Row.json");
    strip->Get("Picture")->Add(SparklingIcon(icon, 88));
    strip->Get("Count")->Add(CountLabel(count, 0.85));
    panel->Get("Descp")->AddAt(strip, {0, row * kRowPitch});
}

void ShowFeeLine(const NodePtr& panel, const GiftPack& pack)
{
    const bool brief = g_OperatorsType == 1;
    const std::string text = brief ? fmt::format("{},资费{}元!", pack.name, pack.moneyValue)
                                   : fmt::format(g_NoteGiftTip, pack.name, pack.moneyValue);
    const auto line =
        CompLabel::CreateWithTable({.Context = {{.Txt = text}}, .Wrap = 520, .fontSize = brief ? 44.0 : 24.0});
    // The label is added in either case; TakeShowInfo decides only whether it can be seen.
    panel->Get("FeeLine")->Add(line)->SetVisible(TakeShowInfo());
}

void GiftUIInitDate(const NodePtr& panel, const GiftPack& pack)
{
    if (pack.buyId)
        ShowFeeLine(panel, pack);
    // The first entry lands at height 0, the second at 100. Cakes get a fixed picture instead of
    // the entry's own icon.
    for (int row = 0; const RewardEntry& entry : pack.gift)
        AddRow(panel, row++, entry.itemType == EShopItemType::Food ? "shop_xbmid.png" : entry.icon, entry.itemCount);
}

void ShowGiftPopup(const NodePtr& panel)
{
    GameScene_SetPause(true);
    GsMgr_CreateTipUI(panel, {.name = "GiftUI", .entrance = TipUIConfig::giftUI});
}

// buyId alone decides between purchase and gift. A price in cakes or diamonds is not looked at, so
// a pack like the third row of ShopGiftConfig must go through ShopUI::CheckBuy instead.
void TakePack(const GiftPack& pack, const PayReturnTable& then)
{
    if (pack.buyId)
        return BuyGoods(*pack.buyId, then);
    GetGift(pack);
    GsMgr_CloseTipUI();
}

// The handlers hold copies of the pack and the continuation because they run long after this call
// has returned.
void OpenPack(const GiftPack& pack, const PayReturnTable& then)
{
    // A pack that costs nothing is not offered for sale.
    const auto panel = GiftUICreate(pack, g_IsGouMai && pack.buyId ? g_BuyPath_Gift : g_GetPath_Gift);
    GiftUIInitDate(panel, pack);
    OnTap(panel, "Button_Close", [then] { ClosePurchasePopup(then); });
    OnTap(panel, "Button_LingQu", [pack, then] { TakePack(pack, then); });
    ShowGiftPopup(panel);
    LangBridge_Event("showshop", "礼包界面", "1");
}

// Only the pictures come from the pack here; the rows show the free cakes. With the close button
// hidden, the get button is the one way on that is wired.
void OpenGiftUIFree(const GiftPack& pack, const PayReturnTable& next)
{
    const auto panel = GiftUICreate(pack, g_GetPath_Gift);
    panel->Get("Button_Close")->SetVisible(false);
    panel->Get("Image_Free")->SetVisible(true);
    for (int row = 0; row < kFreeRows; ++row)
        AddRow(panel, row, "icon_food.png", kFreeCakesPerRow);
    OnTap(panel, "Button_LingQu", [next] {
        // Closing comes first because next.Run() opens the pack's own pop-up; a later close would
        // be aimed at that one.
        GsMgr_CloseTipUI();
        Record::GetInstance().AddData(ESaveNumType::Food, int64_t{kFreeRows} * kFreeCakesPerRow, EDataGetType::Free);
        ShowReward("shop_xbsmall.png", "小熊蛋糕+150");
        next.Run();
    });
    ShowGiftPopup(panel);
}

} // namespace

void OpenGiftUI(const GiftPack& pack, PayReturnTable then, bool freeFirst)
{
    // The free pop-up receives the whole paid step as its continuation, and `then` travels inside
    // that closure until OpenPack needs it.
    if (freeFirst)
        OpenGiftUIFree(pack, PayReturnTable([pack, then = std::move(then)] { OpenPack(pack, then); }));
    else
        OpenPack(pack, then);
}

} // namespace hg
