// The codes by which each distribution channel's carrier knows the goods.
#pragma once

#include <optional>
#include <string>

namespace hg {

// A pay code is the channel's application number followed by a two-digit product number: goods 1001 is product 01.
struct PayCodeTable {
    const char* application = "";
    int products = 15;
};

// For the channel in g_MediaCode. Each lookup logs what it cannot find.
const PayCodeTable& GetGoodsPayCodeTable();
std::optional<std::string> GetGoodsPayCode(int goodsId);
std::optional<int> GetGoodsIdByPayCode(const std::string& payCode);

} // namespace hg
