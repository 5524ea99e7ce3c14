// The lines of the stories that open some levels.
#pragma once

#include "Ui/widgets/CompLabel.h"

namespace hg {

// The line with that key, ready for a rich-text label; nothing for an unknown key.
std::optional<std::vector<CompLabelRun>> FindStoryMsg(std::string_view key);

} // namespace hg
