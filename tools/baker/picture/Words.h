// The table of word pictures and bitmap fonts.
#pragma once

#include "baker/Files.h"

namespace hg::baker {

constexpr const char* kWordTable = "text/words.tsv";
constexpr const char* kWordStyles = "text/styles.json";

// One job for each distinct row.
std::vector<Job> WordJobs(const fs::path& sources);

} // namespace hg::baker
