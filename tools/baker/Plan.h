// Reads a folder of sources and lists the jobs that bake it.
#pragma once

#include "baker/Files.h"

namespace hg::baker {

struct Plan {
    std::vector<Job> jobs;
    std::vector<std::string> errors;
};

Plan MakePlan(const fs::path& sources);

} // namespace hg::baker
