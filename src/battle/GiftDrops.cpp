/*
 * Matches the type name of a collected gift to the pack that it opens, and lets one of two global
 * flags decide whether gifts may drop, by the level's id.
 */
#include "battle/GiftDrops.h"

#include "Campaign.h"
#include "Globals.h"
#include "Ui/shop/BuyUI.h"
#include "core/GameObject.h"

namespace hg {
namespace {

constexpr int kLastOpeningLevel = 2;

const GiftPack* PackOf(const std::string& type)
{
    // Odd level ids open pack 4 and even ones pack 5.
    if (type == "Gift")
        return &ShopGiftConfig(g_Progress.Level->Id % 2 == 1 ? 4 : 5);
    if (type == "Gift2")
        return &DropConfig(1);
    if (type == "Gift3")
        return &ShopGiftConfig(6);
    return type == "Gift4" ? &DropConfig(2) : nullptr;
}

} // namespace

bool Util_IsShowGift()
{
    return g_Progress.Level->Id <= kLastOpeningLevel ? g_ShowAGift : g_ShowBGift;
}

void DialogBox_Gift(const GameObject* gift)
{
    if (const GiftPack* pack = gift ? PackOf(gift->GetTypeName()) : nullptr)
        OpenGiftUI(*pack, {}, true);
}

} // namespace hg
