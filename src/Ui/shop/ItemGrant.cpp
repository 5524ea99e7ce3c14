/*
 * Turns reward entries into changes of the save record and tells the player about them. GetItem
 * books a single entry; GetGift runs it over a pack, refreshes the shop's counters and shows the
 * pop-up; OnBuyGiftSuccess adds the price check before that and the sold-once mark after it.
 * CountedAs is the shared map from an item kind to its save counter and name, so granting, naming
 * and stock lines agree. The lasting state is held by Record.
 */
#include "Ui/shop/ItemGrant.h"

#include "Campaign.h"
#include "Record.h"
#include "Ui/front/ChooseLevelUI.h"
#include "Ui/shop/ShopUI.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Services.h"
#include "util/Dates.h"
#include "util/Text.h"
#include "util/Widgets.h"

#include <algorithm>

namespace hg {
namespace {

using enum EShopItemType;

constexpr int kUnlimitedDays = 30;
constexpr double kRewardScale = 1.2;

struct CountedItem {
    ESaveNumType kind;
    const char* name;
};

// Gives nothing for kinds that are not kept as a plain number, such as the unlimited periods and
// the random buff; callers treat those apart.
std::optional<CountedItem> CountedAs(EShopItemType type)
{
    switch (type) {
    case Honey:
        return CountedItem{ESaveNumType::Honey, "蜂蜜"};
    case Restar:
        return CountedItem{ESaveNumType::RestartNumber, "重玩卡"};
    case Tili:
        return CountedItem{ESaveNumType::Tili, "体力"};
    case Food:
        return CountedItem{ESaveNumType::Food, "蛋糕"};
    case Diamond:
        return CountedItem{ESaveNumType::Diamond, "钻石"};
    case Relive:
        return CountedItem{ESaveNumType::Relive, "复活心"};
    default:
        break;
    }
    if (!IsLevelBuff(type))
        return std::nullopt;
    // The enum values of the four buffs must stay consecutive and in the order of LevelBuffConfig:
    // BuffItem3 is 6, less 4 for BuffItem1, which picks index 2.
    const LevelBuff& buff = LevelBuffConfig.at(static_cast<int>(type) - static_cast<int>(BuffItem1));
    return CountedItem{buff.Item(), buff.name};
}

double RowScaleOf(EShopItemType type)
{
    if (type == Honey || type == Restar || type == Relive)
        return 0.66;
    return IsLevelBuff(type) ? 0.88 : 1.045;
}

// A redeem code's entries name their own pictures, which may be none of ours.
std::vector<RewardRowItem> RowOf(const GiftPack& pack)
{
    std::vector<RewardRowItem> row;
    for (const RewardEntry& entry : pack.gift)
        if (entry.icon.ends_with(".png") && entry.icon.find('/') == std::string::npos &&
            Resources::Exists(KitPath(entry.icon)))
            row.push_back({entry.icon, entry.itemCount, RowScaleOf(entry.itemType)});
    return row;
}

// Sets the flag that IsSoldOut reads back. A new sold-once type needs a branch in both functions.
void MarkSold(EGiftType type)
{
    Record& record = Record::GetInstance();
    if (type == EGiftType::NewPlayer)
        record.SetBuyFirstGift();
    else if (type == EGiftType::HongBaoGift)
        record.SetHongBaoGift();
    else if (type == EGiftType::HongBaoGift2)
        record.SetHongBaoGift2();
}

} // namespace

GrantedItem GetItem(const RewardEntry& entry)
{
    Record& record = Record::GetInstance();
    // One buff is drawn for the entire count, so an entry of five gives five of the same buff.
    if (entry.itemType == BuffRandomItem) {
        const LevelBuff& buff = Random::Pick(LevelBuffConfig);
        record.AddData(buff.Item(), entry.itemCount, EDataGetType::Buy);
        return {buff.name, buff.icon};
    }
    if (const auto counted = CountedAs(entry.itemType))
        record.AddData(counted->kind, entry.itemCount, EDataGetType::Buy);
    else if (entry.itemType == NoDelTili)
        record.AddNoDelTili(kUnlimitedDays);
    else if (entry.itemType == NoDelRestar)
        record.SetAuthorityRestart(true, Clock::Epoch(), Util_CurrDateLaterDate(kUnlimitedDays));
    return {ShopUI::GetTypeName(entry.itemType).name, entry.icon};
}

void GetGift(const GiftPack& pack, bool bought)
{
    for (const RewardEntry& entry : pack.gift)
        GetItem(entry);
    // UpdateMoney does nothing while the shop is closed, which lets the gift pop-up use this
    // function too.
    ShopUI::UpdateMoney();
    Util_AddItemAction({.icon = pack.sedIcon,
                        .scale = kRewardScale,
                        .text = bought ? "礼包购买成功！" : "礼包领取成功！",
                        .row = RowOf(pack),
                        .position = {0, 50}});
}

void OnBuyGiftSuccess(int row)
{
    const GiftPack& pack = ShopGiftConfig(row);
    // For real money CheckBuy agrees at once and takes nothing; a pack priced in cakes or diamonds
    // is charged here.
    if (!ShopUI::CheckBuy(pack.moneyType, pack.moneyValue))
        return;
    GetGift(pack);
    if (pack.giftType == EGiftType::None)
        return;
    // The mark has to be set before the tab is rebuilt, because the gift shelf leaves out packs
    // for which IsSoldOut is true.
    MarkSold(pack.giftType);
    ShopUI::ShowTab(EShopTab::Gifts);
    ChooseLevelUI_UpdateGiftButton();
}

bool IsSoldOut(const GiftPack& pack)
{
    const Record& record = Record::GetInstance();
    return (pack.giftType == EGiftType::NewPlayer && record.IsBuyFirstGift()) ||
           (pack.giftType == EGiftType::HongBaoGift && record.IsBuyHongBaoGift()) ||
           (pack.giftType == EGiftType::HongBaoGift2 && record.IsBuyHongBaoGift2());
}

void ShowReward(std::string icon, std::string text)
{
    Util_AddItemAction({.icon = std::move(icon), .scale = kRewardScale, .text = std::move(text)});
}

std::optional<int64_t> ParseRewardCount(std::string_view text)
{
    constexpr double kMost = 1e9;
    const auto number = Util::ToNumber(text);
    // The comparison with floor turns away fractions such as 2.5, and also NaN, which passes both
    // range checks. The upper limit keeps the cast within int64_t.
    if (!number || *number < 1 || *number > kMost || *number != std::floor(*number))
        return std::nullopt;
    return static_cast<int64_t>(*number);
}

ShopUI::ItemStock ShopUI::GetTypeName(EShopItemType kind)
{
    if (const auto counted = CountedAs(kind))
        return {counted->name, Record::GetInstance().GetData(counted->kind)};
    return {kind == NoDelTili ? "无限体力" : kind == NoDelRestar ? "无限重玩" : ""};
}

} // namespace hg
