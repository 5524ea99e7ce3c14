/*
 * Counts errors and hands each line to the sink, or writes it with its tag to standard error when
 * no sink is set.
 */
#include "engine/Log.h"

#include <cstdio>

namespace hg::Log {
namespace {

std::function<void(Level, std::string_view)> s_Sink;
int s_Errors = 0;

} // namespace

void Write(Level level, std::string_view line)
{
    // Counted before the sink runs, so a sink that asks for ErrorCount finds this error included.
    if (level == Level::Error)
        ++s_Errors;
    // The sink gets the bare line, without tag or newline.
    if (s_Sink)
        return s_Sink(level, line);
    // Not fmt::print, which throws when the disk behind standard error is full.
    const std::string text = Tagged(level, line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

std::string Tagged(Level level, std::string_view line)
{
    const char* tag = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    return fmt::format("{}{}\n", tag, line);
}

void SetSink(std::function<void(Level, std::string_view)> sink)
{
    s_Sink = std::move(sink);
}

int ErrorCount()
{
    return s_Errors;
}

} // namespace hg::Log
