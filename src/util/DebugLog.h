// The game's debug log. Formats are fmt's and fixed when compiling, so outside text can only be an argument.
#pragma once

#include "engine/Log.h"

#include <utility>

namespace hg {

template <class... Args>
void dbglog(fmt::format_string<Args...> format, Args&&... args)
{
    Log::Info(format, std::forward<Args>(args)...);
}

} // namespace hg
