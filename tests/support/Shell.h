// Runs the built programs as a person would.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace hg {

struct ShellResult {
    int status = -1;
    // Standard output only.
    std::string output;
};

// The command runs in the folder that holds `honeyguard` and `playtest`.
ShellResult Shell(const std::string& command);

// A program in the background, which is asked to end when this goes and ends by itself after `seconds`. `Line` reads
// its standard output. It is under way once its shell has told its id, before the shell has even redirected its output:
// what it is ready for is its own to show.
class Background {
public:
    Background(const std::string& command, int seconds);
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;
    ~Background() { Stop(); }

    std::string Line();
    // Reads lines until one holds the part; false when the program ended first.
    bool Says(std::string_view part);
    // True when it ends well.
    bool Stop();

private:
    FILE* m_Pipe;
    int m_Id;
};

// Asks again every tenth of a second, for as long as that.
bool Eventually(const std::function<bool()>& condition, int seconds);

} // namespace hg
