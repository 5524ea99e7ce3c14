// Brings a baked folder up to date with its sources.
#pragma once

#include "baker/Cache.h"

namespace hg::baker {

struct Outcome {
    int baked = 0;  // jobs that ran
    int cached = 0; // jobs that the cache answered
    std::vector<std::string> errors;
};

// A bad source is reported and does not keep the good ones from being baked.
Outcome Bake(const fs::path& sources, const fs::path& target, const Cache& cache);

} // namespace hg::baker
