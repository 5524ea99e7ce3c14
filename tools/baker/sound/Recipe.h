// Files of synthesis recipes, as docs/formats/sounds.md describes them.
#pragma once

#include "baker/Files.h"

namespace hg::baker {

// One job for each sound of the file.
std::vector<Job> RecipeJobs(const fs::path& sources, const fs::path& file);

} // namespace hg::baker
