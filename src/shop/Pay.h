// Buying goods for real money, and the host's answers.
#pragma once

#include "shop/PayReturn.h"

#include <optional>
#include <string>

namespace hg {

// The goods that screens ask for by name. Packs carry their own `buyId`.
inline constexpr int kHeroGoods = 1007;
inline constexpr int kLuckyPacketGoods = 1013;
inline constexpr int kReliveGoods = 1014;
inline constexpr int kTiliGoods = 1015;

struct Goods {
    int id = 0;
    const char* name = "";
    bool isRepeat = true;
    // In fen, except for the two red packets below one yuan, whose prices are in yuan. Stored totals rely on the mix.
    double rmb = 0;
    void (*callBack)(int goodsId) = nullptr;
};

// Null, after a line in the log, for an unknown id.
Goods* GetGoodsConfig(int goodsId);

// Grants the goods at once where purchases are free, and otherwise asks the host's billing. The continuation runs when
// this purchase is granted or the host says that it failed; not when it is called off before the host hears of it,
// nor when the player has left the scene by then.
void BuyGoods(int goodsId, PayReturnTable then = {});
// Grants goods that are paid for, and closes the pop-up that sold them unless that is the shop.
void BuySuccess(int goodsId);
// The host refused a payment; it may not say of what.
void BuyFailure(std::optional<int> goodsId);
// Whether the host says that goods sold only once are already paid for.
bool HasPayGoods(int goodsId);

// Entry points of the host. They only queue their text.
void PayCallBack(const std::string& payResult);
void ActiveCallBack(const std::string& rewards);

// The host's switches: "1" is on, any other text off.
void SetShowInfo(const std::string& field);
void SetGoumai(const std::string& field);
void SetDropGift(const std::string& field);

// Whether the fee line that is being built shows. The host can hide one at a time, so asking turns the switch on again.
bool TakeShowInfo();

} // namespace hg
