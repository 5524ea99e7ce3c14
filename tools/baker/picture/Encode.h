// Images as PNG and JPEG files.
#pragma once

#include "baker/Job.h"
#include "baker/picture/Image.h"

namespace hg::baker {

// The image's origin goes into an oFFs chunk directly after the header.
Bytes EncodePng(const Image& image);
// What is transparent turns black.
Bytes EncodeJpeg(const Image& image);

} // namespace hg::baker
