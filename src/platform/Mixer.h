// Music and sound effects on the machine's sound device.
#pragma once

#include "engine/Services.h"

#include <memory>

namespace hg {

// The file that plays for a sound's path. Only the desktop's are baked, so they also stand in for a phone's.
std::optional<std::string> FindSound(std::string_view path);

// Null when the machine has no sound device.
std::unique_ptr<Audio> OpenMixer();

} // namespace hg
