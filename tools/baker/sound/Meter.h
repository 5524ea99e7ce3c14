// Loudness and peaks as the broadcast standard BS.1770 measures them, and a limiter that keeps the peaks down.
#pragma once

#include "baker/sound/Signal.h"

#include <span>

namespace hg::baker {

// The K-weighted squares of all channels, added up, sample by sample.
std::vector<double> WeightedPower(std::span<const Signal> channels, int rate = kSampleRate);
// Of a mean of such squares.
double LoudnessOf(double meanSquare);

// Loudness units relative to full scale; a sine that peaks at full scale on one channel reads -3.
double IntegratedLoudness(std::span<const Signal> channels, int rate = kSampleRate);
// The loudest stretch of that length, K-weighted like the integrated loudness but ungated.
double LoudestStretch(std::span<const Signal> channels, double seconds, int rate = kSampleRate);
// The highest peak of the wave between the samples too, found at four times the rate, in decibels.
double TruePeak(std::span<const Signal> channels);

// Lowers the gain smoothly around every true peak that would pass the ceiling, in decibels. A loop wraps round, so
// that its end and its beginning agree. Returns the deepest cut, in decibels.
double LimitPeaks(std::span<Signal> channels, double ceiling, bool loops = false);

} // namespace hg::baker
