// The lines of the stories that open some levels.
#pragma once

#include "Ui/widgets/CompLabel.h"

namespace hg {

// The entry of StoryMsgs with that key; null for an unknown one.
const std::vector<CompLabelRun>* FindStoryMsg(std::string_view key);

} // namespace hg
