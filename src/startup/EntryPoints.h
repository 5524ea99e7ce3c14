// The functions of the game that the host calls by name.
#pragma once

#include <string>
#include <string_view>

namespace hg {

// False for a name that is no entry point. Those that take no text ignore it.
bool CallEntryPoint(std::string_view name, const std::string& text);

} // namespace hg
