/*
 * Builds the three kinds of shop cell from layout files, filling in pictures, names, prices and a
 * buy button. A cell takes its purchase action as a callback and knows nothing of how buying
 * works. Stock lines are read from Record once, while the cell is being built, so a cell has to be
 * built anew to show a changed amount. The small helpers above the cell functions keep prices,
 * buttons and entries alike across the shelves.
 */
#include "Ui/shop/ShopCells.h"

#include "Globals.h"
#include "Record.h"
#include "Ui/shop/BuyUI.h"
#include "Ui/shop/ItemGrant.h"
#include "engine/Engine.h"
#include "shop/Pay.h"
#include "util/Dates.h"
#include "util/Widgets.h"

namespace hg {
namespace {

constexpr double kPriceScale = 1.2;
constexpr double kLoweredButton = 20;

void ShowPrice(Node& cell, PackageType type, double price)
{
    cell.Get("Price")->Add(PriceTag(type, price, kPriceScale, g_shopFnt));
}

// Real money is written with its sign inside the text, while cakes and diamonds need a picture
// between the words and the number. The strike is a child of the line and so moves with it.
NodePtr FormerPrice(PackageType type, double price)
{
    const auto words = [](const std::string& text) { return CompLabel::CreateStrokeFont(text, 18); };
    NodePtr line = type == PackageType::RMB
                       ? CompLabel::CreateComplexLabel({{.Txt = words(fmt::format("原价 ￥{}", price))}})
                       : CompLabel::CreateComplexLabel({{.Txt = words("原价")},
                                                        {.Spr = KitPath(CurrencyIcon(type)), .Scale = 0.35},
                                                        {.Txt = words(fmt::format("{}", price))}});
    line->Add(KitSprite("strikethrough.png"));
    return line;
}

Ptr<Widget> WireBuyButton(const NodePtr& cell, int row, std::function<void()> buy)
{
    // OnTap finds the button under its layout name "Buy", so the renaming has to come after it.
    // Row 3 ends up as "Buy3".
    auto button = OnTap(cell, "Buy", std::move(buy));
    button->SetName(fmt::format("Buy{}", row));
    return button;
}

// Moves the node from where it stands, so a second call would lower it by another 20.
void Lower(Node& node)
{
    node.SetPosition(node.Position() - Vec2{0, kLoweredButton});
}

// A picture over its count, or, where room is short, beside it.
NodePtr EntryView(const RewardEntry& entry, bool small)
{
    auto view = Node::Create();
    view->Add(SparklingIcon(entry.icon, small ? 44 : 60));
    view->AddAt(CountLabel(entry.itemCount, small ? 0.5 : 0.55), small ? Vec2{34, -10} : Vec2{0, -40});
    if (!entry.extraStr.empty())
        view->AddAt(CompLabel::CreateStrokeFont(entry.extraStr, 20, {200, 67, 31}), {0, 42});
    return view;
}

void ShowEntries(Node& holder, const std::vector<RewardEntry>& entries)
{
    // The first four places form a two-by-two block of small views; the fifth stands to its right
    // at full size. Entries past the fifth are not drawn.
    constexpr Vec2 kBlock[]{{-102, 28}, {-20, 28}, {-102, -28}, {-20, -28}, {84, 0}};
    constexpr std::size_t kSmallInBlock = 4;
    const bool block = entries.size() >= kSmallInBlock;
    const double pitch = entries.size() == 2 ? 100 : 80;
    for (std::size_t i = 0; i < std::min(entries.size(), std::size(kBlock)); ++i) {
        // Centres the line on the holder: two entries stand at -50 and 50, three at -80, 0 and 80.
        // An empty list would wrap size() - 1 around, but then the loop body does not run.
        const Vec2 inLine{pitch * (static_cast<double>(i) - static_cast<double>(entries.size() - 1) / 2), 0};
        holder.AddAt(EntryView(entries[i], block && i < kSmallInBlock), block ? kBlock[i] : inLine);
    }
}

void ShowPackName(const NodePtr& cell, const std::string& name)
{
    constexpr std::size_t kLongName = 12;
    const auto label = cell->Get<Label>("Name");
    TextStyle style = label->Style();
    // size() counts bytes, and a Chinese character takes three in UTF-8. Four characters make 12
    // and keep size 20; the six of "豪华森林宝箱" make 18 and drop to 16.
    style.fontSize = name.size() > kLongName ? 16 : 20;
    label->SetStyle(style);
    label->SetText(name);
}

// The cell's second line: how many the player has, or how long a bought period still runs.
std::string StockLine(EShopItemType type)
{
    Record& record = Record::GetInstance();
    // The added 1 counts the day already begun, so the last hours still read as one day rather
    // than none.
    const auto daysLeft = [](int64_t seconds) { return fmt::format("剩余:{}天", seconds / kSecondsPerDay + 1); };
    if (type == EShopItemType::NoDelTili)
        return record.IsNoDelTili() ? daysLeft(record.GetNoDelLeftTime()) : "";
    if (type == EShopItemType::NoDelRestar) {
        const int64_t days = ReplayDaysLeft(record.GetAuthorityRestart(), Clock::Epoch());
        return days > 0 ? fmt::format("剩余:{}天", days) : "";
    }
    // While the unlimited period runs the number of 体力 says nothing useful, so the line stays
    // empty.
    if (type == EShopItemType::Tili && record.IsNoDelTili())
        return "";
    return fmt::format("数量:{}", ShopUI::GetTypeName(type).owned);
}

} // namespace

NodePtr GiftCell(const GiftPack& pack, int row, std::function<void()> buy)
{
    auto cell = Layout::Load("ui/parts/Shop_GiftCell.json");
    cell->Get<Sprite>("Picture")->SetPicture(KitPath(pack.sedIcon));
    ShowPackName(cell, pack.name);
    ShowEntries(*cell->Get("Entries"), pack.gift);
    // The lucky packet's price comes from a global and not from the table. A pack without a buyId
    // holds an empty optional, which equals no goods number, and so shows its own price.
    ShowPrice(*cell, pack.moneyType, pack.buyId == kLuckyPacketGoods ? g_xingyunHBMoney : pack.moneyValue);
    cell->Get("FormerPrice")->Add(FormerPrice(pack.moneyType, pack.oldMoneyValue));

    const auto button = WireBuyButton(cell, row, std::move(buy));
    const bool onceOnly = pack.giftType != EGiftType::None;
    cell->Get("OnceOnly")->SetVisible(onceOnly);
    // The sold-once mark takes up room in the cell, and the button and former price both move down
    // for it.
    if (onceOnly) {
        Lower(*button);
        Lower(*cell->Get("FormerPrice"));
    }
    return cell;
}

NodePtr ItemCell(const ShopItem& item, int row, std::function<void()> buy)
{
    auto cell = Layout::Load("ui/parts/Shop_ItemCell.json");
    const EShopItemType type = item.entry.itemType;
    // Level buffs are drawn a little smaller than the other goods.
    cell->Get("Picture")->Add(SparklingIcon(item.entry.icon, IsLevelBuff(type) ? 86 : 96));
    cell->Get("Endless")->SetVisible(IsUnlimitedPeriod(type));
    SetText(cell, "Name", ItemLabel(item.entry));
    SetText(cell, "Stock", StockLine(type));
    ShowPrice(*cell, item.moneyType, item.moneyValue);
    WireBuyButton(cell, row, std::move(buy));
    return cell;
}

NodePtr MoneyCell(const MoneyPack& pack, int row, std::function<void()> buy)
{
    auto cell = Layout::Load("ui/parts/Shop_MoneyCell.json");
    SetText(cell, "Name", pack.name);
    cell->Get("Picture")->Add(SparklingIcon(pack.sedIcon, 132));
    cell->Get("Amount")->Add(IconAndNumber(pack.icon, 0.7, fmt::format("×{}", pack.count), 0.65, kBigNumberFont));
    ShowPrice(*cell, PackageType::RMB, pack.moneyValue);

    const auto button = WireBuyButton(cell, row, std::move(buy));
    // Without a former price the button moves down instead. The small pack costs 4 and used to
    // cost 4, so it takes that path; the middle one, 9 against 9.9, shows the struck price.
    if (pack.oldMoneyValue != pack.moneyValue)
        cell->Get("FormerPrice")->Add(FormerPrice(PackageType::RMB, pack.oldMoneyValue));
    else
        Lower(*button);
    return cell;
}

std::string ItemLabel(const RewardEntry& entry)
{
    const std::string name = ShopUI::GetTypeName(entry.itemType).name;
    // For unlimited kinds the count is a number of days, so it is written as a period and not as a
    // quantity.
    return IsUnlimitedPeriod(entry.itemType) ? fmt::format("{}:{}天", name, entry.itemCount)
                                             : fmt::format("{}x{}", name, entry.itemCount);
}

} // namespace hg
