// Which platform and distribution channel the game runs on, and how to log what identifies the device.
#pragma once

#include <string>

namespace hg {

enum class EPlatformKind { Desktop = 1, Apple = 2, Android = 3 };

EPlatformKind Util_GetPlatform();
bool Util_IsGaldo();
// Whether the channel gave a service number, without which no screen offers the service form.
bool HasServicePhone();

// Phones without an id report "", " " or "null".
bool Util_IsUsableId(const std::string& id);
// The text with the device id, the subscriber id and the MAC address starred out.
std::string Util_MaskDeviceIds(std::string text);
// The same for a device-info text, whose first three fields are those ids.
std::string Util_MaskDeviceInfo(const std::string& deviceInfo);

} // namespace hg
