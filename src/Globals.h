// Process-wide values: resource folders, and what the host says about the device and the distribution channel.
#pragma once

#include "engine/Geometry.h"

#include <string>

namespace hg {

inline constexpr Size g_DesignSize{640, 960};
inline Size g_vSize = g_DesignSize; // the visible size, in design points

inline const std::string g_UiKitPath = "res/ui/UiKit/";
inline const std::string g_UiIconPath = "res/ui/Icon/";
inline const std::string g_shopFnt = "ui/font/shop.fnt";
inline const std::string g_BgMusic = "pwg.wav";

inline constexpr Color g_WordStroke{95, 45, 34};     // outline of captions
inline constexpr Color g_WordGrayStroke{65, 65, 65}; // the same for what is already claimed

// The device. These three are the save's key and identify the player: keep them out of the log.
inline std::string g_DeviceId;
inline std::string g_subDeviceId;
inline std::string g_MacAddress;

// The distribution channel.
inline std::string g_MediaCode = "our";
inline std::string g_Channelid;
inline std::string g_VersionCode = "182";
inline std::string g_LoginName; // edition suffix on the title logo; empty for none
inline std::string g_ServiceTel;
inline std::string g_ComplainEmail;
inline std::string g_ActivityHost; // "host:port" of the activity web service; empty for none
inline int g_OperatorsType = 0;    // 1 selects the short price texts
inline double g_xingyunHBMoney = 0.01;

// The host's switches.
inline bool g_IsFree = true; // on the channel "our", purchases are granted without payment
inline bool g_UseSdkExitUI = false;
inline bool g_ShowActiveUI = false;
inline bool g_IsShowInfo = true; // the next fee line is shown
inline bool g_ShowRequestBtn = true;
inline bool g_ShowLevelRequestBtn = true;
inline bool g_ShowAGift = true; // gift offers in the first two levels and on quitting
inline bool g_ShowBGift = true; // gift offers in all other levels
inline bool g_ShowLoginBtn = false;
inline bool g_ActivityOpen = false; // the festival runs

// Whether buttons say "buy" or "get".
inline bool g_IsGouMai = true;
inline std::string g_GouMaiInfo = "购买";
inline std::string g_LJGMInfo = "立即购买";

} // namespace hg
