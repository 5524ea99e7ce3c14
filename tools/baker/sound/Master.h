// The last step of every sound: levelled, free of clicks, and written as a WAV file.
#pragma once

#include "baker/Job.h"
#include "baker/sound/Signal.h"

#include <array>

namespace hg::baker {

using Stereo = std::array<Signal, 2>;

// In decibels below full scale.
constexpr double kEffectLevel = -17;

// Where the game looks for the sound of that name, beneath the sound folder.
std::string SoundFile(const std::string& name);

// Mono. The level is that of the loudest tenth of a second, or less where a peak would come too near full scale.
Bytes MasterEffect(Signal signal, double level);
// Stereo at half the rate. What rings on after the loop's length is heard over its beginning.
Bytes MasterLoop(Stereo channels, size_t length);

} // namespace hg::baker
