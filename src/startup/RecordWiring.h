// Connects the save record to the screens, the battle and the achievements.
#pragma once

namespace hg {

void ConnectRecord();

} // namespace hg
