// A contact sheet for artists: a sheet's groups drawn together as one figure, then each picture with its name.
#pragma once

#include "baker/Files.h"

namespace hg::baker {

// The sheet must lie under a folder that has common.svg. Returns a PNG file.
Bytes Preview(const fs::path& sheet);

} // namespace hg::baker
