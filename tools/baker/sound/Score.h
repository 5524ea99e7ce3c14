// Music and jingles, written in ABC notation.
#pragma once

#include "baker/Files.h"

namespace hg::baker {

Job ScoreJob(const fs::path& sources, const fs::path& file);

} // namespace hg::baker
