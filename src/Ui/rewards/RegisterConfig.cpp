/*
 * Maps a reward kind to the record counter it adds to, its name, its picture and its festival
 * scale. FindGiveKind is the single lookup behind the label, both pictures and the grant, so a
 * kind added there works in all four. A kind it does not know becomes an empty result, not an
 * error.
 */
#include "Ui/rewards/RegisterConfig.h"

#include "Campaign.h"
#include "Record.h"
#include "Ui/shop/ItemGrant.h"
#include "engine/Log.h"
#include "util/Widgets.h"

namespace hg {

std::optional<GiveKind> FindGiveKind(GiveType type)
{
    switch (type) {
    case GiveType::Food:
        return GiveKind{ESaveNumType::Food, "小熊蛋糕", "icon_food.png", 1.2};
    case GiveType::Diamond:
        return GiveKind{ESaveNumType::Diamond, "钻石", "icon_diamond.png", 1.2};
    case GiveType::RestartCard:
        return GiveKind{ESaveNumType::RestartNumber, "重玩卡", "popup1_pchongwan.png", 1.2};
    case GiveType::Honey:
        return GiveKind{ESaveNumType::Honey, "蜂蜜", "popup1_pfengmi.png", 0.75};
    case GiveType::Relive:
        return GiveKind{ESaveNumType::Relive, "复活心", "popup1_preborn.png", 0.9};
    default:
        break;
    }
    if (type < GiveType::LevelBuff1 || type > GiveType::LevelBuff4)
        return std::nullopt;
    // The index is the distance from LevelBuff1, which itself gives 0. LevelBuffConfig must
    // therefore keep the order of the enumerators; at() throws if the list is too short.
    const LevelBuff& buff = LevelBuffConfig.at(static_cast<int>(type) - static_cast<int>(GiveType::LevelBuff1));
    return GiveKind{buff.Item(), buff.name, buff.icon, 0.9};
}

std::string RegisterUI::LoadLabel(GiveType type)
{
    const auto kind = FindGiveKind(type);
    return kind ? kind->name : "";
}

NodePtr RegisterUI::GetSpIcon(GiveType type)
{
    const auto kind = FindGiveKind(type);
    return kind ? KitSprite(kind->icon) : nullptr;
}

NodePtr RegisterUI::GetGiveTypeSpr(GiveType type)
{
    auto picture = GetSpIcon(type);
    // A picture comes only from a kind that FindGiveKind knows, so the second lookup needs no
    // check.
    if (picture)
        picture->SetScale(FindGiveKind(type)->festivalScale);
    return picture;
}

void RegisterUI::SaveCommodity(const Commodity& award)
{
    if (const auto kind = FindGiveKind(award.giveType)) {
        Record::GetInstance().AddData(kind->item, award.number, EDataGetType::Buy);
        ShowReward(kind->icon, fmt::format("{} +{}", kind->name, award.number));
    }
}

} // namespace hg
