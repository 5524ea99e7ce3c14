// Applies the two texts that the host gives at start-up. docs/host.md lists their fields.
#pragma once

#include <optional>
#include <string>

namespace hg {

void ApplyDeviceInfo(const std::string& deviceInfo);

// Applies all but the drop-gift field, and gives that one back: it belongs in the save, which is not loaded yet.
std::optional<std::string> ApplyControlText(const std::string& control);

} // namespace hg
