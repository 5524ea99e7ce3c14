// The icons that a desktop shows for the game, drawn from one symbol.
#pragma once

#include "baker/Files.h"

namespace hg::baker {

// Icon themes look for these sizes.
constexpr int kIconSides[]{16, 32, 48, 64, 128, 256, 512};

// Writes the only symbol of the sheet, which is named relative to `sources`, under `target` as an icon theme lays it
// out: hicolor/scalable/apps/NAME.svg, which needs no other file, and hicolor/NxN/apps/NAME.png for each side.
void BakeIcons(const fs::path& sources, const fs::path& sheet, const std::string& name, const fs::path& target);

} // namespace hg::baker
