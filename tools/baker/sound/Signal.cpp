/*
 * The arithmetic on samples that the sound code builds on: levels, mixing, reverberation and a
 * filter. Reverberate runs parallel Echo lines, sends their sum through Smear several times in a
 * row, and adds the dry sound last.
 */
#include "baker/sound/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hg::baker {
namespace {

constexpr double kHighestCutoff = 0.45 * kSampleRate;
constexpr double kReverbSeconds = 0.9;
// Delays in samples with no common factor, so that their echoes never line up.
constexpr size_t kEchoDelays[] = {1031, 1213, 1399, 1567, 1753, 1949};
constexpr size_t kSmearDelays[] = {547, 331, 127};

// Repeats ever fainter and duller.
Signal Echo(const Signal& dry, size_t delay)
{
    constexpr double kBrightness = 0.55;
    // Chosen so that the repeats fall to 0.001, or -60 dB, after kReverbSeconds whatever the
    // delay: a longer delay repeats less often and so loses more each time.
    const double feedback = std::pow(0.001, delay / (kReverbSeconds * kSampleRate));
    Signal wet(dry.size() + SamplesIn(kReverbSeconds));
    double dulled = 0;
    for (size_t i = delay; i < wet.size(); ++i) {
        const size_t from = i - delay;
        // Moves only part of the way to each new value, which dulls the sound. As the result is
        // fed back, every repeat is duller than the last.
        dulled += kBrightness * ((from < dry.size() ? dry[from] : 0) + feedback * wet[from] - dulled);
        wet[i] = dulled;
    }
    return wet;
}

// An all-pass filter: thickens echoes without colouring them.
void Smear(Signal& signal, size_t delay)
{
    constexpr double kFeedback = 0.6;
    // The loop overwrites the signal but still needs the samples from before, hence the copy.
    const Signal input = signal;
    for (size_t i = 0; i < signal.size(); ++i)
        signal[i] = -kFeedback * input[i] + (i < delay ? 0 : input[i - delay] + kFeedback * signal[i - delay]);
}

} // namespace

size_t SamplesIn(double seconds)
{
    return std::lround(seconds * kSampleRate);
}

double PeakOf(const Signal& signal)
{
    float peak = 0;
    for (const float sample : signal)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void Amplify(Signal& signal, double gain)
{
    for (float& sample : signal)
        sample *= gain;
}

void MixInto(Signal& mix, const Signal& part, size_t offset, double gain)
{
    // The mix grows to hold the part but never shrinks.
    mix.resize(std::max(mix.size(), offset + part.size()));
    for (size_t i = 0; i < part.size(); ++i)
        mix[offset + i] += gain * part[i];
}

Signal Reverberate(const Signal& dry, double wetness)
{
    Signal wet;
    for (const size_t delay : kEchoDelays)
        MixInto(wet, Echo(dry, delay), 0, wetness / std::size(kEchoDelays));
    for (const size_t delay : kSmearDelays)
        Smear(wet, delay);
    // Added after the smearing, so that the dry sound keeps its sharp attacks.
    MixInto(wet, dry);
    return wet;
}

Filter::Bands Filter::Step(double input, double hertz, double resonance)
{
    // The tangent shoots up towards half the sample rate, so the cutoff is capped below it.
    const double g = std::tan(std::numbers::pi * std::min(hertz, kHighestCutoff) / kSampleRate);
    const double damping = 1 / resonance;
    const double high = (input - (damping + g) * m_BandState - m_LowState) / (1 + g * (g + damping));
    const double band = g * high + m_BandState;
    const double low = g * band + m_LowState;
    m_BandState = g * high + band;
    m_LowState = g * band + low;
    // The three bands add up to the input. Damping scales the middle one so that its peak stays at
    // the input's level whatever the resonance, which must not be 0.
    return {low, band * damping, high};
}

} // namespace hg::baker
