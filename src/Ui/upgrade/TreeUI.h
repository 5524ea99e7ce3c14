// The home tree's upgrade pop-up.
#pragma once

namespace hg {

// Pauses a running battle while it is open.
void OpenTreeUI();

} // namespace hg
