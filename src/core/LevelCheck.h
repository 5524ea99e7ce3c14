// Refuses a level whose lists name things that do not exist.
#pragma once

namespace hg {

struct Level;

// Throws ConfigError at the first bad value. The map must have been read.
void CheckLevel(const Level& level);

} // namespace hg
