// What stands on the shop's shelves. Each cell's buy button is named "Buy" and its row in the table.
#pragma once

#include "Ui/shop/ShopConfig.h"
#include "engine/Node.h"

namespace hg {

NodePtr GiftCell(const GiftPack& pack, int row, std::function<void()> buy);
NodePtr ItemCell(const ShopItem& item, int row, std::function<void()> buy);
NodePtr MoneyCell(const MoneyPack& pack, int row, std::function<void()> buy);

// "蜂蜜x1", or "无限重玩:30天".
std::string ItemLabel(const RewardEntry& entry);

} // namespace hg
