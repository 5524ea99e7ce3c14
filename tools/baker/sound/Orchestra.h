// The General MIDI instruments of the sound font.
#pragma once

#include "baker/sound/Master.h"

namespace hg::baker {

// Stands in for a program number: the drum kit, where each key is another drum.
constexpr int kDrumKit = 128;

struct Performance {
    Stereo channels; // with the time that the last notes take to die away
    size_t length;   // in samples, to the end of the last beat
};

// The file must keep one tempo.
Performance PlayMidi(const Bytes& file);

// Dry. The keys are struck one step apart, and each is held for the same time.
Signal PlayNotes(int program, const std::vector<int>& keys, double step, double hold);

} // namespace hg::baker
