// Turns drawings into pixels.
#pragma once

#include "baker/picture/Drawing.h"
#include "baker/picture/Image.h"

namespace hg::baker {

Image Render(const Drawing& drawing);

// One job for each picture of the sheet.
std::vector<Job> PictureJobs(Sheets& sheets, const fs::path& file);

} // namespace hg::baker
