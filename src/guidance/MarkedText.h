// The short way in which lessons and stories write their coloured lines.
#pragma once

#include "Ui/widgets/CompLabel.h"

namespace hg {

inline constexpr Color kKeyWordGold{240, 194, 63};

// White runs without stroke. Words in [brackets] take the key colour, and '|' ends a line.
std::vector<CompLabelRun> MarkedText(std::string_view text, double fontSize, Color keyColor = kKeyWordGold);

} // namespace hg
