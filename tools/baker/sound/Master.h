// The last step of every sound: levelled, limited, free of clicks, and written as a WAV or Ogg Vorbis file.
#pragma once

#include "baker/Job.h"
#include "baker/sound/Signal.h"

#include <array>

namespace hg::baker {

using Stereo = std::array<Signal, 2>;

// In decibels below full scale.
constexpr double kEffectLevel = -12;

// Where the game looks for the effect or the music of that name, beneath the sound folder.
std::string SoundFile(const std::string& name);
std::string MusicFile(const std::string& name);

// Mono WAV. The level is that of the loudest tenth of a second; a peak that would pass -1 dB is limited.
Bytes MasterEffect(Signal signal, double level);
// Stereo Ogg Vorbis, at -18 LUFS and no true peak above -1 dB. What rings on after the loop's length is heard over its
// beginning.
Bytes MasterLoop(Stereo channels, size_t length);

} // namespace hg::baker
