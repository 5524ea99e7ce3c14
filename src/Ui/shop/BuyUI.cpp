// The top-up pop-up, and what the purchase screens share.
#include "Ui/shop/BuyUI.h"

#include "GameSceneMgr.h"
#include "Globals.h"
#include "LangBridge.h"
#include "Ui/shop/ShopUI.h"
#include "battle/Pause.h"
#include "engine/Engine.h"
#include "shop/Pay.h"
#include "util/Recipes.h"
#include "util/Widgets.h"

namespace hg {
namespace {

constexpr char g_NoteMoneyTip_1[] = "HI！快来看Gorbek带来的礼物吧！";
constexpr char g_NoteMoneyTip_2[] = "仅信息费{}元！内含{}{}，额外赠送{}{}！";
constexpr char kNoteFont[] = "ui/font/text_gift.fnt";

// Each currency has its own flag, which ChoosePack clears when it first picks a pack; the flags
// are not saved, so each run starts with them set.
bool g_isFirstFood = true;
bool g_isFirstDiamond = true;

// What differs between the cake and the diamond top-up. It holds references and is built as a
// temporary for InitUI, so no tap handler may keep it.
struct Currency {
    const MoneyPacks& packs;
    bool& isFirst;
    const char* word;
    const char* title;
};

// The run's first offer is the largest pack; later ones are the smallest that is enough.
std::size_t ChoosePack(const Currency& currency, int64_t need)
{
    // The list must not be empty, or this would wrap round, and it must run from the smallest
    // count to the largest. With counts of 10, 50 and 100, a need of 60 picks the third pack; so
    // does a need of 500, since the search stops at the largest even if that is not enough.
    const std::size_t largest = currency.packs.size() - 1;
    std::size_t pack = std::exchange(currency.isFirst, false) ? largest : 0;
    while (pack < largest && currency.packs[pack].count < need)
        ++pack;
    return pack;
}

void ShowTitle(const NodePtr& panel, const Currency& currency, std::size_t pack)
{
    // Indexed by the pack's place in its list, so a currency can have three packs at most.
    constexpr const char* kSizeWords[]{"text_small.png", "text_middle.png", "text_big.png"};
    const NodePtr title = panel->Get(currency.title);
    title->SetVisible(true).Get<Sprite>("Size")->SetPicture(KitPath(kSizeWords[pack]));
}

// The pack is shown as two halves, the second of them free.
void ShowHalves(const NodePtr& panel, const MoneyPack& pack)
{
    for (const char* name : {"cake1", "cake2"}) {
        const NodePtr cell = panel->Get(name);
        cell->Get("Picture")->Add(SparklingIcon(pack.sedIcon, 140));
        cell->Get("Count")->Add(CountLabel(pack.count / 2, 0.8));
    }
}

// The pedlar says the price himself, or nothing.
void ShowShortNote(const NodePtr& panel, const Currency& currency, const MoneyPack& pack)
{
    const std::string text = fmt::format("仅需{}元内含大量{}!", pack.moneyValue, currency.word);
    const auto line = CompLabel::CreateWithTable({.Context = {{.Txt = text}}, .Wrap = 420, .fontSize = 34});
    panel->Get("Greeting")->Add(line)->SetScale(0.85);
    panel->Get("Speech")->SetVisible(TakeShowInfo());
}

void ShowNotes(const NodePtr& panel, const Currency& currency, const MoneyPack& pack)
{
    if (g_OperatorsType == 1)
        return ShowShortNote(panel, currency, pack);
    const NodePtr feeLine = panel->Get("FeeLine");
    feeLine->SetVisible(TakeShowInfo());
    // The free part takes the remainder, so that the two numbers in the text add up to the pack: 7
    // would be told as 3 and 4.
    const int half = pack.count / 2;
    Util::ReplaceWithBMFont(kNoteFont, panel->Get("Greeting"), g_NoteMoneyTip_1);
    Util::ReplaceWithBMFont(
        kNoteFont, feeLine,
        fmt::format(g_NoteMoneyTip_2, pack.moneyValue, half, currency.word, pack.count - half, currency.word), 0.9);
}

NodePtr InitUI(const Currency& currency, const PayReturnTable& then, int64_t need)
{
    auto panel = Layout::Load("ui/Buy_Food.json");
    const std::size_t chosen = ChoosePack(currency, need);
    const MoneyPack& pack = currency.packs[chosen];
    ShowTitle(panel, currency, chosen);
    ShowHalves(panel, pack);
    ShowNotes(panel, currency, pack);
    OnTap(panel, "btn_close", [then] { ClosePurchasePopup(then); });
    // The handler copies the goods' id and the continuation, because both outlast this call only
    // that way.
    DressBuyButton(OnTap(panel, "btn_buynow", [then, id = pack.buyId] { BuyGoods(id, then); }));
    return panel;
}

NodePtr InitFood(const PayReturnTable& then, int64_t need)
{
    return InitUI({ShopFoodConfig, g_isFirstFood, "蛋糕", "text_addcake"}, then, need);
}

NodePtr InitDiamond(const PayReturnTable& then, int64_t need)
{
    return InitUI({ShopDiamondConfig, g_isFirstDiamond, "钻石", "text_adddiamond"}, then, need);
}

bool TopsUpInTheShop()
{
    return g_MediaCode == "Zelpa";
}

void OpenTopUp(const NodePtr& panel, const char* event)
{
    GameScene_SetPause(true);
    LangBridge_Event("showshop", event, "1");
    GsMgr_CreateTipUI(panel);
}

} // namespace

void BuyUI::BuyFood(PayReturnTable then, int64_t need)
{
    // The shop takes the continuation but not the need, and the first-offer flag stays untouched
    // on this path.
    if (TopsUpInTheShop())
        return ShopUI_Open(EShopTab::Cakes, std::move(then));
    OpenTopUp(InitFood(then, need), "补充面包界面");
}

void BuyUI::BuyDiamond(PayReturnTable then, int64_t need)
{
    if (TopsUpInTheShop())
        return ShopUI_Open(EShopTab::Diamonds, std::move(then));
    OpenTopUp(InitDiamond(then, need), "补充钻石界面");
}

void DressButton(const NodePtr& button, std::string_view word)
{
    button->AddAt(KitSprite(word), button->Center() + kButtonFace);
    Btn_Light(button, button->Summary().picture, 0.5);
}

void DressBuyButton(const NodePtr& button)
{
    DressButton(button, g_IsGouMai ? g_BuyPath : g_GetPath);
}

PackageType CurrencyOf(ESaveNumType kind)
{
    // Every kind other than diamonds counts as food, so callers should pass only these two.
    return kind == ESaveNumType::Diamond ? PackageType::Diamond : PackageType::Food;
}

const char* CurrencyIcon(PackageType currency)
{
    if (currency == PackageType::RMB)
        return "icon_rmb.png";
    return currency == PackageType::Food ? "icon_food.png" : "icon_diamond.png";
}

std::string PriceText(PackageType currency, double price)
{
    // The plain format writes no needless decimals: 6 gives "6元" and 0.5 gives "0.5元".
    return fmt::format("{}{}", price, currency == PackageType::RMB ? "元" : "");
}

NodePtr PriceTag(PackageType currency, double price, double numberScale, std::string_view font)
{
    return IconAndNumber(CurrencyIcon(currency), 0.6, PriceText(currency, price), numberScale, font);
}

NodePtr SparklingIcon(std::string_view picture, double width)
{
    auto holder = Node::Create();
    const auto icon = holder->Add(KitSprite(picture));
    // Scales by the picture's own width, which must not be zero: a picture 256 wide, asked for at
    // 128, gets 0.5. The height follows in proportion.
    icon->SetScale(width / icon->GetSize().width);
    // The glints cover about seven tenths of the width, and the offset of minus half centres them
    // on the icon. For 128 the spread is 89 and the offset -44.5.
    const int spread = static_cast<int>(width * 0.7);
    Anim_StarFlash2(holder, spread, spread, -spread / 2.0, -spread / 2.0, width / 100);
    holder->SetCascade(true);
    return holder;
}

NodePtr CountLabel(int64_t count, double scale)
{
    auto label = BitmapLabel::Create(kBigNumberFont, fmt::format("×{}", count));
    label->SetScale(scale);
    return label;
}

NodePtr GiftItemRow(const GiftPack& pack)
{
    constexpr double kPitch = 135;
    auto row = Node::Create();
    // Starts half the row's length left of the origin: three items stand at -135, 0 and 135. The
    // size becomes a double before 1 is taken off, so an empty pack does not wrap round and simply
    // gives an empty row.
    double x = -kPitch * (static_cast<double>(pack.gift.size()) - 1) / 2;
    for (const RewardEntry& entry : pack.gift) {
        // The count is a child of the icon's holder, so its place is relative to that icon and it
        // moves along with it.
        row->AddAt(SparklingIcon(entry.icon, 96), {x, 0})->AddAt(CountLabel(entry.itemCount, 0.85), {0, -70});
        x += kPitch;
    }
    return row;
}

void ClosePurchasePopup(const PayReturnTable& then)
{
    // The order matters. The pop-up has to be gone before the battle beneath can count as
    // uncovered, and the continuation runs last because it may open another pop-up, which pauses
    // the battle again.
    GsMgr_CloseTipUI();
    ResumeUncoveredBattle();
    then.Run();
}

} // namespace hg
