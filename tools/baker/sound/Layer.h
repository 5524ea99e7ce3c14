// One ingredient of an effect: a tone, a noise, a voice or a few notes on an instrument.
#pragma once

#include "baker/sound/Signal.h"

#include <array>

namespace hg::baker {

enum class Wave { Sine, Triangle, Saw, Square, Noise, Voice, Notes };

// Frequencies that are passed at even intervals, gliding from each to the next.
using Glide = std::vector<double>;

// docs/formats/sounds.md explains the members. Times are in seconds.
struct Layer {
    Wave wave = Wave::Sine;
    double at = 0;
    double length = 0.2;
    double gain = 1;
    double attack = 0.003;
    double decay = 2;

    Glide pitch{440};
    std::array<double, 2> vibrato{}; // rate, semitones
    std::array<double, 2> tremolo{}; // rate, depth
    std::array<double, 2> ring{};    // modulator's ratio, index
    Glide low, high, band;
    double resonance = 1;

    std::array<Glide, 3> formants{Glide{800}, Glide{1200}, Glide{2700}};
    double throat = 1;
    double breath = 0.08;

    int program = 0;
    std::vector<int> keys;

    double times = 1;
    double step = 0.08;
    double rise = 0;
    double fade = 1;
};

// Adds the layer and its repeats to the mix.
void AddLayer(Signal& mix, const Layer& layer);

} // namespace hg::baker
