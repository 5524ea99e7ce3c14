/*
 * Holds the settings of each distribution channel as compile-time constants and picks the set for
 * the running one. GetLoginConfig compares g_MediaCode with the table, answers the matching entry
 * and copies its edition and packet price into globals that other screens read. A code that is not
 * in the table gets wendroConfig and leaves those globals as they are.
 */
#include "Ui/front/LoginUIConfig.h"

#include "Globals.h"

#include <algorithm>

namespace hg {
namespace {

constexpr Agent kAcorn{"橡果邮局发行社", "00000000101"};
// Same publisher name as kAcorn, taken from there so that the two cannot differ; only the number
// is written another way.
constexpr Agent kAcornDashed{kAcorn.AgentName, "000-00000101"};
constexpr Agent kFirefly{"萤火虫灯塔发行社", "000-00000102"};
constexpr Agent kPinecone{"松果小铺发行社", "000-00000103"};
constexpr Agent kDandelion{"蒲公英快递发行社", "000-00000104"};
constexpr Agent kToadstool{"蘑菇屋发行社", "000-00000105"};
constexpr Agent kCloudIsle{"云朵岛发行社", "000-00000106"};
constexpr Agent kSnail{"慢蜗牛发行社", "000-00000107"};

// The two adjacent literals join into one string, so the break between them adds no character to
// the notice.
constexpr char kCarrierNotice[] = "本游戏的版权归蜂蜜罐游戏工坊所有，游戏中的文字、图片等内容均为版权所有者的立场，运营"
                                  "商游戏平台对此不承担任何法律责任。";

// Stands apart from kChannels and has no media code, because it is the answer when the search
// fails.
constexpr LoginConfig wendroConfig{.agent = {"蜂蜜罐游戏工坊", "暂未开通"}};
// Fields left out keep the defaults of LoginConfig. Those that are named must follow the order in
// which the struct declares them, or the entry does not compile.
constexpr LoginConfig KorviConfig{.mediaCode = "Korvi", .luckyPacketPrice = 0.1, .hostDecidesSound = true};
// SetUpChannel gives the luxuryPrice, 15 here, to both the last hero and kSupremePack. Entries
// without one leave both prices alone.
constexpr LoginConfig ZelpaConfig{.mediaCode = "Zelpa", .luckyPacketPrice = 0.1, .luxuryPrice = 15};
constexpr LoginConfig MifConfig{.mediaCode = "Mif", .agent = kAcorn};
// moreGames adds a button to the title screen, and bargainPacket adds another row to the gift
// table.
constexpr LoginConfig UrnoConfig{.mediaCode = "Urno",
                                 .edition = "HD",
                                 .agent = kFirefly,
                                 .hostDecidesSound = true,
                                 .moreGames = true,
                                 .bargainPacket = true};
constexpr LoginConfig PloviConfig{.mediaCode = "Plovi",
                                  .edition = "欢乐版",
                                  .agent = kAcornDashed,
                                  .hostDecidesSound = true,
                                  .moreGames = true,
                                  .bargainPacket = true};
constexpr LoginConfig TrebkaConfig{.mediaCode = "Trebka", .agent = kPinecone, .luckyPacketPrice = 0.1};
constexpr LoginConfig VosseConfig{.mediaCode = "Vosse", .agent = kCloudIsle, .luckyPacketPrice = 0.1};
// The one entry with its own DevelopName and Descp.
constexpr LoginConfig GaldoConfig{.mediaCode = "Galdo",
                                  .DevelopName = "益智游戏",
                                  .agent = kFirefly,
                                  .Descp = kCarrierNotice,
                                  .luckyPacketPrice = 0.1,
                                  .moreGames = true};
constexpr LoginConfig OstrelConfig{.mediaCode = "Ostrel", .edition = "X", .agent = kDandelion};
constexpr LoginConfig RissaConfig{.mediaCode = "Rissa", .edition = "2026", .agent = kDandelion};
constexpr LoginConfig WepoConfig{.mediaCode = "Wepo", .edition = "花园版", .agent = kPinecone};
constexpr LoginConfig YarbiConfig{.mediaCode = "Yarbi", .edition = "DX", .agent = kPinecone};
constexpr LoginConfig SelkConfig{.mediaCode = "Selk", .edition = "奇遇", .agent = kDandelion};
constexpr LoginConfig ZuntaConfig{.mediaCode = "Zunta", .edition = "MAX", .agent = kPinecone};
constexpr LoginConfig TavnoConfig{.mediaCode = "Tavno", .edition = "甜蜜版", .agent = kDandelion};
constexpr LoginConfig HeskoConfig{.mediaCode = "Hesko", .edition = "HD", .agent = kFirefly};
constexpr LoginConfig JorraConfig{.mediaCode = "Jorra", .edition = "S", .agent = kFirefly};
constexpr LoginConfig AbrelConfig{.mediaCode = "Abrel", .edition = "远征", .agent = kToadstool};
constexpr LoginConfig BiskoConfig{.mediaCode = "Bisko", .edition = "GO", .agent = kToadstool};
constexpr LoginConfig DovriConfig{.mediaCode = "Dovri", .edition = "云岛版", .agent = kSnail, .luckyPacketPrice = 0.1};
constexpr LoginConfig CumraConfig{.mediaCode = "Cumra", .edition = "2026", .agent = kToadstool};
constexpr LoginConfig NelviConfig{.mediaCode = "Nelvi", .edition = "星光版", .agent = kFirefly};

// A channel takes effect only when it is listed here; with its constant alone, the search would
// miss it and answer the default. The codes differ, so the order of the entries does not matter.
constexpr LoginConfig kChannels[]{KorviConfig, ZelpaConfig, MifConfig,    UrnoConfig,  PloviConfig, TrebkaConfig,
                                  VosseConfig, GaldoConfig, OstrelConfig, RissaConfig, WepoConfig,  YarbiConfig,
                                  SelkConfig,  ZuntaConfig, TavnoConfig,  HeskoConfig, JorraConfig, AbrelConfig,
                                  BiskoConfig, DovriConfig, CumraConfig,  NelviConfig};

} // namespace

const LoginConfig& GetLoginConfig()
{
    // Compares only the mediaCode of each entry. On an array the result is a plain pointer, equal
    // to std::end when nothing matches.
    const auto* found = std::ranges::find(kChannels, g_MediaCode, &LoginConfig::mediaCode);
    if (found == std::end(kChannels))
        return wendroConfig;
    // The title screen draws this on the logo unless it is empty, so GetLoginConfig must run
    // before the extras are shown.
    g_LoginName = found->edition;
    // An entry with a price of 0.1 sets the amount to 0.1; one without a price writes the present
    // amount back.
    g_xingyunHBMoney = found->luckyPacketPrice.value_or(g_xingyunHBMoney);
    // The table lives as long as the program, so callers may keep the reference.
    return *found;
}

} // namespace hg
