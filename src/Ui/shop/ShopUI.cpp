/*
 * Runs the shop pop-up: opening it, switching tabs, filling the shelf and taking payment. All tabs
 * share a single ScrollView, which ShowTab refills from the tables through the chosen tab's build
 * function. A tap on a cell leads either to BuyGoods, for real money, or through CheckBuy to
 * ItemGrant, for cakes and diamonds. No pointer to the open shop is stored; functions ask the
 * scene manager for the current pop-up, so ShowTab and UpdateMoney work only once the shop has
 * been registered there.
 */
#include "Ui/shop/ShopUI.h"

#include "GameSceneMgr.h"
#include "LangBridge.h"
#include "Record.h"
#include "Ui/shop/BuyUI.h"
#include "Ui/shop/ItemGrant.h"
#include "Ui/shop/ShopCells.h"
#include "Ui/widgets/GridLayOut.h"
#include "engine/Engine.h"
#include "shop/Pay.h"
#include "util/Widgets.h"

namespace hg {
namespace {

// IsOpen looks the pop-up up by the same name it was created with.
constexpr char kShopName[] = "shopUI";
constexpr int kGridTag = 100;
constexpr int kItemColumns = 3;
constexpr int64_t kLargestShown = 99999;

struct Shelf {
    int columns = 1;
    double rowsInView = 1;
    double topMargin = 0;
};

constexpr Shelf kGiftShelf{.rowsInView = 4.2};
constexpr Shelf kItemShelf{.columns = kItemColumns, .rowsInView = 2.6};
constexpr Shelf kMoneyShelf{.rowsInView = 3.2, .topMargin = 20};

void Stock(ScrollView& view, const Shelf& shelf, const std::vector<NodePtr>& cells)
{
    // Rounds up so that a part-filled row counts: nine cells in three columns give 3 rows, ten
    // give 4.
    const int rows = (static_cast<int>(cells.size()) + shelf.columns - 1) / shelf.columns;
    const Size cellSize{view.GetSize().width / shelf.columns, view.GetSize().height / shelf.rowsInView};
    const auto grid = GridLayOut::CreateGridLayOut({shelf.columns, rows}, cellSize);
    for (const NodePtr& cell : cells)
        grid->AppendChild(cell);

    // The view still holds the previous tab's grid, which has to go before the new one is added.
    view.Content()->RemoveChildren();
    view.SetInnerSize(grid->GetSize());
    // Pins the grid to the top, and must follow SetInnerSize, which settles the content's height.
    // In a 640-high view the money shelf has cells of 200 and a grid of 600; if the content is 640
    // high too, the grid starts at 640 - 600 - 20 = 20.
    const double gridBottom = view.Content()->GetSize().height - grid->GetSize().height - shelf.topMargin;
    view.Content()->AddAt(grid, {0, gridBottom}, 0, kGridTag);
}

void OnClickGift(const GiftPack& pack)
{
    if (pack.buyId)
        BuyGoods(*pack.buyId);
    else if (ShopUI::CheckBuy(pack.moneyType, pack.moneyValue))
        GetGift(pack);
}

void OnClickItem(const ShopItem& item)
{
    // On refusal CheckBuy has told the player and switched the tab, so nothing is left to do.
    if (!ShopUI::CheckBuy(item.moneyType, item.moneyValue))
        return;
    GetItem(item.entry);
    ShopUI::UpdateMoney();
    ShowReward(item.entry.icon, ItemLabel(item.entry));

    // The shelf shows new amounts, and stays where the player has scrolled it.
    const auto view = GsMgr_GetTipUI()->Get<ScrollView>("ScrollView");
    // Read before ShowTab, which refills this very view.
    const double offset = view->Offset();
    ShopUI::ShowTab(EShopTab::Items);
    view->ScrollTo(offset);
}

void OnClickMoney(const MoneyPack& pack)
{
    BuyGoods(pack.buyId);
}

void InitGiftData(ScrollView& view)
{
    std::vector<NodePtr> cells;
    // Handlers copy the pack because this table can change while the shop is open. The item and
    // money tables are constant, so their handlers hold references.
    for (int row = 1; const GiftPack& pack : ShopGiftConfig()) {
        if (!IsSoldOut(pack))
            cells.push_back(GiftCell(pack, row, [pack] { OnClickGift(pack); }));
        // Counted for sold-out packs too, so that a button's number stays the row in the table:
        // with row 1 sold, the first cell's button is "Buy2".
        ++row;
    }
    Stock(view, kGiftShelf, cells);
}

void InitItemData(ScrollView& view)
{
    std::vector<NodePtr> cells;
    for (int row = 1; const ShopItem& item : ShopItemConfig())
        cells.push_back(ItemCell(item, row++, [&item] { OnClickItem(item); }));
    Stock(view, kItemShelf, cells);
}

void InitMoneyData(ScrollView& view, const MoneyPacks& packs)
{
    std::vector<NodePtr> cells;
    for (int row = 1; const MoneyPack& pack : packs)
        cells.push_back(MoneyCell(pack, row++, [&pack] { OnClickMoney(pack); }));
    Stock(view, kMoneyShelf, cells);
}

struct Tab {
    EShopTab id;
    const char* event;
    void (*build)(ScrollView&);

    // The layout has two buttons for each tab. For Items, id 2, "Btn12" is the selected look and
    // "Btn22" the other.
    std::string Button(bool selected) const
    {
        return fmt::format("{}{}", selected ? "Btn1" : "Btn2", static_cast<int>(id));
    }
};

constexpr Tab kTabs[]{
    {EShopTab::Gifts, "礼包界面", InitGiftData},
    {EShopTab::Items, "道具界面", InitItemData},
    {EShopTab::Cakes, "面包界面", [](ScrollView& view) { InitMoneyData(view, ShopFoodConfig); }},
    {EShopTab::Diamonds, "钻石界面", [](ScrollView& view) { InitMoneyData(view, ShopDiamondConfig); }},
};

void InitDate(const NodePtr& center)
{
    Util::ReplaceWithBMFont("ui/font/text_shop.fnt", center->Get("bar"), g_NoteItemTip, 0.7)
        ->SetVisible(TakeShowInfo());
    // Only the unselected look is wired. ShowTab hides it on the current tab, so tapping that tab
    // does not rebuild the shelf.
    for (const Tab& tab : kTabs)
        OnTap(center, tab.Button(false), [id = tab.id] { ShopUI::ShowTab(id); });
    OnTap(center, "btn_inccookie", [] { ShopUI::ShowTab(EShopTab::Cakes); });
    OnTap(center, "btn_incdiamond", [] { ShopUI::ShowTab(EShopTab::Diamonds); });
}

} // namespace

void ShopUI_Open(EShopTab tab, PayReturnTable then)
{
    const auto shop = Layout::Load("ui/Shop_gift.json");
    OnTap(shop, "btnclose", [then = std::move(then)] { ClosePurchasePopup(then); });
    InitDate(shop->Get("Center"));
    // Registration has to come before the next two calls, which both return at once while IsOpen
    // is false.
    GsMgr_CreateTipUI(shop, {.name = kShopName, .entrance = TipUIConfig::shopUI});
    ShopUI::ShowTab(tab);
    ShopUI::UpdateMoney();
}

bool ShopUI::IsOpen()
{
    return GsMgr_IsExistUI(kShopName);
}

void ShopUI::ShowTab(EShopTab id)
{
    // Makes calls from elsewhere harmless, for instance CheckBuy turning to a tab when no shop is
    // open.
    if (!IsOpen())
        return;
    const NodePtr shop = GsMgr_GetTipUI();
    for (const Tab& tab : kTabs) {
        const bool selected = tab.id == id;
        shop->Get(tab.Button(true))->SetVisible(selected);
        shop->Get(tab.Button(false))->SetVisible(!selected);
        if (selected) {
            LangBridge_Event("showshop", tab.event, "1");
            tab.build(*shop->Get<ScrollView>("ScrollView"));
        }
    }
}

void ShopUI::ShowCount(const NodePtr& holder, ESaveNumType kind)
{
    const int64_t count = Record::GetInstance().GetData(kind);
    // 99999 is still written out; 100000 becomes "99999+", in a smaller scale because it is one
    // character longer.
    const bool fits = count <= kLargestShown;
    Util::ReplaceWithBMFont(kNumberFont, holder, fits ? std::to_string(count) : "99999+", fits ? 0.8 : 0.68);
}

void ShopUI::UpdateMoney()
{
    if (!IsOpen())
        return;
    ShowCount(GsMgr_GetTipUI()->Get("cookie/cookie"), ESaveNumType::Food);
    ShowCount(GsMgr_GetTipUI()->Get("diamond/diamond"), ESaveNumType::Diamond);
}

bool ShopUI::CheckBuy(PackageType moneyType, double moneyValue)
{
    if (moneyType == PackageType::RMB)
        return true;
    // Whatever is neither real money nor cakes is charged in diamonds.
    const bool cakes = moneyType == PackageType::Food;
    const ESaveNumType kind = cakes ? ESaveNumType::Food : ESaveNumType::Diamond;
    // Checks and takes in one step. The cast drops any fraction, so prices in cakes or diamonds
    // should be whole.
    if (Record::GetInstance().DelData(kind, static_cast<int64_t>(moneyValue)))
        return true;
    GsMgr_ShowTipWithText(cakes ? "蛋糕不足,请购买蛋糕!" : "钻石不足,请购买钻石!");
    ShowTab(cakes ? EShopTab::Cakes : EShopTab::Diamonds);
    return false;
}

} // namespace hg
