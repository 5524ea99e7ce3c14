// Buying goods for real money, and the host's answers.
#pragma once

#include "shop/PayReturn.h"

#include <string>

namespace hg {

// The continuation of the purchase in progress: set it before calling BuyGoods.
inline PayReturnTable g_PayReturnTable;

void BuyGoods(int goodsId);
// Whether the host says that goods sold only once are already paid for.
bool HasPayGoods(int goodsId);

// Entry points of the host. They only queue their text.
void PayCallBack(const std::string& payResult);
void ActiveCallBack(const std::string& rewards);

// The host's switches: "1" is on, any other text off.
void SetShowInfo(const std::string& field);
void SetGoumai(const std::string& field);
void SetDropGift(const std::string& field);

} // namespace hg
