#include "guidance/Tutorial.h"

namespace hg {

void Tutorial_GlobalRun() {} // TODO

void Tutorial_Run() {} // TODO

bool Tutorial_Trigger(const std::string&)
{
    return false; // TODO
}

} // namespace hg
