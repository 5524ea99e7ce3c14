/*
 * Cuts marked-up text into label runs in one pass from left to right, carrying the current colour
 * over from run to run.
 */
#include "guidance/MarkedText.h"

#include <algorithm>

namespace hg {

std::vector<CompLabelRun> MarkedText(std::string_view text, double fontSize, Color keyColor)
{
    std::vector<CompLabelRun> runs;
    Color color = kWhite;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("[]|"), text.size());
        // Skips the empty run between adjacent marks: "a[b]|c" gives a white a, a key-coloured b,
        // a line break and a white c.
        if (end > 0)
            runs.push_back({.Txt = std::string(text.substr(0, end)),
                            .fontSize = fontSize,
                            .fontColor = color,
                            .strokeEnabled = false});
        if (end == text.size())
            break;
        if (text[end] == '|')
            runs.push_back({.Cl = true});
        else
            color = text[end] == '[' ? keyColor : kWhite;
        text.remove_prefix(end + 1);
    }
    return runs;
}

} // namespace hg
