// The resource baker's command line.
#include "baker/Bake.h"
#include "baker/Icons.h"
#include "baker/Preview.h"

#include <cstdio>

namespace {

using namespace hg::baker;

constexpr const char* kUsage = "usage: baker SOURCES TARGET                      bakes a folder of resources\n"
                               "       baker --preview SHEET.svg OUT.png           shows every picture of a sheet\n"
                               "       baker --icons SOURCES SHEET.svg NAME TARGET  bakes the desktop's icons\n";

// Returns failure if there was any error, even when other resources were baked, so that a calling
// script notices. With nothing baked or cached it prints no summary.
int BakeFolder(const fs::path& sources, const fs::path& target)
{
    const Outcome outcome = Bake(sources, target, Cache(Cache::DefaultFolder()));
    for (const std::string& error : outcome.errors)
        std::fprintf(stderr, "%s\n", error.c_str());
    if (outcome.baked + outcome.cached > 0)
        std::printf("Baked %d resources and took %d from the cache\n", outcome.baked, outcome.cached);
    return outcome.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Run(const std::vector<std::string>& arguments)
{
    if (arguments.size() == 3 && arguments[0] == "--preview") {
        WriteFile(arguments[2], Preview(arguments[1]));
        return EXIT_SUCCESS;
    }
    if (arguments.size() == 5 && arguments[0] == "--icons") {
        BakeIcons(arguments[1], arguments[2], arguments[3], arguments[4]);
        return EXIT_SUCCESS;
    }
    // A leading dash is refused so that a mistyped option followed by one argument gives the usage
    // text instead of being taken for a folder.
    if (arguments.size() == 2 && !arguments[0].starts_with('-'))
        return BakeFolder(arguments[0], arguments[1]);
    std::fputs(kUsage, stderr);
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        // Skips the program's own name, so arguments[0] is the first word the user typed.
        // Exceptions from any of the three commands end up below as one line on stderr and a
        // failure code.
        return Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
