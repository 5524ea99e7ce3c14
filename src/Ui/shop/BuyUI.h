// The pop-ups that offer what the player lacks: cakes, diamonds, items and gift packs.
#pragma once

#include "Ui/shop/ShopConfig.h"
#include "engine/Node.h"
#include "shop/PayReturn.h"

#include <cstdint>

namespace hg {

// Word pictures of buy buttons, under g_UiKitPath; the second is used while g_IsGouMai is off.
inline constexpr char g_BuyPath[] = "text_buynow.png";
inline constexpr char g_GetPath[] = "text_getnow.png";

// Offer texts that other screens share, as formats for fmt.
inline constexpr char g_NoteItemTip[] = "仅需少量信息费，即可获得大量超值道具！";
inline constexpr char g_NoteGiftTip_1[] = "HI！快来看Gorbek带来的{}吧！";
inline constexpr char g_NoteGiftTip_2[] = "仅信息费{}元！众多道具助你通关！";
inline constexpr char g_NoteTryBearTip_1[] = "“{}”，资费{}，强力助你通关！";
inline constexpr char g_NoteFreeBearTip_1[] = "HI！快来看Gorbek带来的礼物吧！";
inline constexpr char g_NoteFreeBearTip_2[] = "超强帅气“{}”助你通关！";

enum class EBuyItem { Honey = 1, Replay = 2, Tili = 3, Relive = 4 };

// Each pop-up replaces the open one and pauses a running battle.
namespace BuyUI {

void BuyItem(EBuyItem kind, PayReturnTable then = {});
void BuyFood(PayReturnTable then = {}, int64_t need = 1);
void BuyDiamond(PayReturnTable then = {}, int64_t need = 1);

} // namespace BuyUI

// With freeFirst, a pop-up of free cakes comes before the pack's.
void OpenGiftUI(const GiftPack& pack, PayReturnTable then = {}, bool freeFirst = false);

// --- What the purchase screens share ---

// Puts a word picture of the UI kit on the button, under a sheen.
void DressButton(const NodePtr& button, std::string_view word);
// The word is "buy now" or "get now", as the host wants it.
void DressBuyButton(const NodePtr& button);
// Cakes or diamonds, as a price names them.
PackageType CurrencyOf(ESaveNumType kind);
// The currency's picture in the UI kit.
const char* CurrencyIcon(PackageType currency);
// "6元" for real money, else the bare number.
std::string PriceText(PackageType currency, double price);
// The two side by side, centred on the node's origin.
NodePtr PriceTag(PackageType currency, double price, double numberScale, std::string_view font);
// A picture of the UI kit, fitted to that width and glinting, centred on the node's origin.
NodePtr SparklingIcon(std::string_view picture, double width);
// "×" and the count, in large golden figures.
NodePtr CountLabel(int64_t count, double scale = 1);
// What the pack holds, side by side and centred on the node's origin, each item with its count below it.
NodePtr GiftItemRow(const GiftPack& pack);
// Closes the pop-up, lets a battle beneath it go on, and runs the continuation.
void ClosePurchasePopup(const PayReturnTable& then);

} // namespace hg
