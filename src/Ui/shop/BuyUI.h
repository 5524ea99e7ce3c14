// The pop-ups that offer what the player lacks: cakes, diamonds, items and gift packs.
#pragma once

#include "Ui/shop/ShopConfig.h"
#include "shop/PayReturn.h"

#include <cstdint>

namespace hg {

// Word pictures of buy buttons, under g_UiKitPath; the second is used while g_IsGouMai is off.
inline constexpr char g_BuyPath[] = "text_buynow.png";
inline constexpr char g_GetPath[] = "text_getnow.png";

// Offer texts that other screens share, as formats for fmt.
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

} // namespace hg
