/*
 * Translates between goods ids and the pay codes of the current channel. Both directions choose
 * their table by g_MediaCode and build codes with CodeOf, so a code made from an id leads back to
 * that id as long as the channel stays the same. Nothing is cached: a changed channel counts from
 * the next lookup.
 */
#include "shop/PayCodeConfig.h"

#include "Globals.h"
#include "util/DebugLog.h"

namespace hg {
namespace {

constexpr int kGoodsBase = 1000;

// Made-up numbers: a billing agreement supplies the real ones. Only the channels that sell goods 1016 have its code.
constexpr PayCodeTable g_GoodsKorviPayCode{"900000000001"};
constexpr PayCodeTable g_GoodsMifPayCode{"900000000002"};
constexpr PayCodeTable g_GoodsUrnoPayCode{"900000000003", 16};
constexpr PayCodeTable g_GoodsTrebkaPayCode{"900000000004"};
constexpr PayCodeTable g_GoodsVossePayCode{"900000000005"};
constexpr PayCodeTable g_GoodsGaldoPayCode{"900000000006"};
constexpr PayCodeTable g_GoodsOstrelPayCode{"900000000007"};
constexpr PayCodeTable g_GoodsRissaPayCode{"900000000008"};
constexpr PayCodeTable g_GoodsWepoPayCode{"900000000009"};
constexpr PayCodeTable g_GoodsYarbiPayCode{"900000000010"};
constexpr PayCodeTable g_GoodsSelkPayCode{"900000000011"};
constexpr PayCodeTable g_GoodsZuntaPayCode{"900000000012"};
constexpr PayCodeTable g_GoodsTavnoPayCode{"900000000013"};
constexpr PayCodeTable g_GoodsHeskoPayCode{"900000000014"};
constexpr PayCodeTable g_GoodsJorraPayCode{"900000000015"};
constexpr PayCodeTable g_GoodsAbrelPayCode{"900000000016"};
constexpr PayCodeTable g_GoodsBiskoPayCode{"900000000017"};
constexpr PayCodeTable g_GoodsCumraPayCode{"900000000018"};
constexpr PayCodeTable g_GoodsNelviPayCode{"900000000019"};

// Several channels can share a table, as Zelpa does with Korvi. Names must match g_MediaCode
// exactly, including upper and lower case.
constexpr std::pair<std::string_view, const PayCodeTable*> kChannels[]{
    {"Korvi", &g_GoodsKorviPayCode},   {"Zelpa", &g_GoodsKorviPayCode}, {"Mif", &g_GoodsMifPayCode},
    {"Urno", &g_GoodsUrnoPayCode},     {"Plovi", &g_GoodsUrnoPayCode},  {"Trebka", &g_GoodsTrebkaPayCode},
    {"Vosse", &g_GoodsVossePayCode},   {"Dovri", &g_GoodsVossePayCode}, {"Galdo", &g_GoodsGaldoPayCode},
    {"Ostrel", &g_GoodsOstrelPayCode}, {"Rissa", &g_GoodsRissaPayCode}, {"Wepo", &g_GoodsWepoPayCode},
    {"Yarbi", &g_GoodsYarbiPayCode},   {"Selk", &g_GoodsSelkPayCode},   {"Zunta", &g_GoodsZuntaPayCode},
    {"Tavno", &g_GoodsTavnoPayCode},   {"Hesko", &g_GoodsHeskoPayCode}, {"Jorra", &g_GoodsJorraPayCode},
    {"Abrel", &g_GoodsAbrelPayCode},   {"Bisko", &g_GoodsBiskoPayCode}, {"Cumra", &g_GoodsCumraPayCode},
    {"Nelvi", &g_GoodsNelviPayCode},
};

std::string CodeOf(const PayCodeTable& table, int product)
{
    // The product is padded to two digits, so 3 ends the code as 03 and 16 as 16. Both lookups
    // depend on this form.
    return fmt::format("{}{:02}", table.application, product);
}

} // namespace

const PayCodeTable& GetGoodsPayCodeTable()
{
    // The caller always gets a table: a channel that is not listed, or not set yet, falls back to
    // Korvi's after a line in the log.
    for (const auto& [channel, table] : kChannels)
        if (channel == g_MediaCode)
            return *table;
    dbglog("errer !! cant find PayCodeTable. g_MediaCode:{}", g_MediaCode);
    return g_GoodsKorviPayCode;
}

std::optional<std::string> GetGoodsPayCode(int goodsId)
{
    const PayCodeTable& table = GetGoodsPayCodeTable();
    // Goods 1016 are product 16, which passes with Urno's limit of 16 but fails with the default
    // of 15. Goods 1000 would be product 0 and fail as well.
    if (const int product = goodsId - kGoodsBase; product >= 1 && product <= table.products)
        return CodeOf(table, product);
    dbglog("errer !! cant find PayCode in GetGoodsPayCode. goodsid:{} g_MediaCode:{}", goodsId, g_MediaCode);
    return std::nullopt;
}

std::optional<int> GetGoodsIdByPayCode(const std::string& payCode)
{
    const PayCodeTable& table = GetGoodsPayCodeTable();
    // Each code of the channel is built and compared whole, so a code that is cut short, or that
    // belongs to another channel's table, finds nothing.
    for (int product = 1; product <= table.products; ++product)
        if (CodeOf(table, product) == payCode)
            return kGoodsBase + product;
    dbglog("errer !! cant find payCode in PayCodeTable. payCode:{} g_MediaCode:{}", payCode, g_MediaCode);
    return std::nullopt;
}

} // namespace hg
