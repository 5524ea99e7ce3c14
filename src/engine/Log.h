// The debug log, on standard error unless a sink takes it. Formats are fmt's and are checked when compiling.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace hg::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

// The line as standard error shows it, ending in a newline: a warning or an error says so first.
std::string Tagged(Level level, std::string_view line);

// Sends the lines elsewhere; an empty function restores standard error.
void SetSink(std::function<void(Level, std::string_view)> sink);

// How many errors this run has logged.
int ErrorCount();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

// For faults around the game that it gets over, such as a save that cannot be written. A player should see them.
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

// For defects of the game itself, such as a missing picture. The game carries on; a test fails.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace hg::Log
