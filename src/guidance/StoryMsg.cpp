#include "guidance/StoryMsg.h"

namespace hg {

const std::vector<CompLabelRun>* FindStoryMsg(std::string_view)
{
    return nullptr; // TODO
}

} // namespace hg
