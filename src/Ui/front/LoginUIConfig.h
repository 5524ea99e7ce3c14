// What differs between distribution channels on the title screen and in the about box. Every name in it is made up.
#pragma once

#include <optional>

namespace hg {

struct Agent {
    const char* AgentName = "";
    const char* ServiceTele = "";
};

struct LoginConfig {
    const char* mediaCode = "";
    const char* GameName = "蜜林守卫";
    const char* edition = ""; // shown under the logo, and after the game's name
    const char* DevelopName = "蜂蜜罐游戏工坊";
    Agent agent;
    const char* Descp = " ";
    std::optional<double> luckyPacketPrice; // in yuan
    bool hostDecidesSound = false;
    bool moreGames = false;
    bool bargainPacket = false;     // the shop offers Gift01Config too
    std::optional<int> luxuryPrice; // of the last hero and the supreme pack, in yuan
};

// The record of g_MediaCode. Also sets g_LoginName and g_xingyunHBMoney where the channel has its own.
const LoginConfig& GetLoginConfig();

} // namespace hg
