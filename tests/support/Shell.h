// Runs the built programs as a person would.
#pragma once

#include <string>

namespace hg {

struct ShellResult {
    int status = -1;
    // Standard output only.
    std::string output;
};

// The command runs in the folder that holds `honeyguard` and `playtest`.
ShellResult Shell(const std::string& command);

} // namespace hg
