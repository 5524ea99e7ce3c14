// What each kind of goods gives once it is paid for. Each takes the goods' id and shows its reward.
#pragma once

namespace hg::Pay {

void BuyMoney(int goodsId);
void BuyShopGift(int goodsId);
void BuyHero(int goodsId);
void BuyRelive2(int goodsId);
void BuyTili5(int goodsId);

} // namespace hg::Pay
