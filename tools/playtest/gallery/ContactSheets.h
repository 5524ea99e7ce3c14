// Pages of small pictures with their names, for judging many at a glance.
#pragma once

#include "playtest/Driver.h"

namespace hg::Gallery {

struct SheetStyle {
    int columns = 1;
    int rows = 1;
};

// Draws the pictures, which are resources, to `stem`-1.png, `stem`-2.png and so on.
void DrawContactSheets(Driver& game, const std::vector<std::string>& pictures, SheetStyle style,
                       const std::string& stem);

} // namespace hg::Gallery
