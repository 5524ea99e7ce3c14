/*
 * Synthesises one layer of a sound effect and mixes it in, stroke by stroke. For each repeat a
 * fresh Generator makes the samples in order: a source wave passes through the optional filters
 * and is then shaped by envelope and tremolo. Layers of notes skip the Generator and are played by
 * PlayNotes instead. AddLayer scales each finished stroke by its measured peak, so the waves need
 * not be equally loud.
 */
#include "baker/sound/Layer.h"

#include "baker/sound/Orchestra.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace hg::baker {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kRelease = 0.012;

double Interval(double semitones)
{
    return std::exp2(semitones / 12);
}

// Glides by equal ratios, as pitch is heard: halfway from 200 to 800 lies 400, not 500. The glide
// must not be empty, and its values must be above zero.
double ValueAt(const Glide& glide, double progress)
{
    const double position = progress * (glide.size() - 1);
    const size_t index = position;
    const double next = glide[std::min(index + 1, glide.size() - 1)];
    return glide[index] * std::pow(next / glide[index], position - index);
}

// A sawtooth whose jump is rounded over two samples, which keeps it from aliasing.
double Saw(double phase, double stride)
{
    // The stride is the cycles per sample. At phase 0 the correction is 1 and lifts -1 to 0; with
    // a stride of 0.1 it has faded out by phase 0.1.
    const double afterJump = std::max(0.0, 1 - phase / stride);
    const double beforeJump = std::max(0.0, 1 - (1 - phase) / stride);
    return 2 * phase - 1 + afterJump * afterJump - beforeJump * beforeJump;
}

// Gives the samples of one stroke of a synthetic layer, in order.
class Generator {
public:
    // The seed depends only on start time and repeat, so noise is the same on each run but differs
    // between repeats. The layer is kept by reference.
    Generator(const Layer& layer, int repeat)
        : m_Layer(layer), m_Transposition(Interval(layer.rise * repeat)), m_Random(SamplesIn(layer.at) + repeat + 1)
    {
    }

    double Next(double time)
    {
        const double progress = time / m_Layer.length;
        const auto [vibratoRate, semitones] = m_Layer.vibrato;
        const auto [tremoloRate, depth] = m_Layer.tremolo;
        m_Stride = Frequency(m_Layer.pitch, progress) * Interval(semitones * std::sin(kTurn * vibratoRate * time)) /
                   kSampleRate;
        // Adding up strides keeps the wave continuous while the pitch moves; time multiplied by
        // the current frequency would make it jump. It also means that Next must be called exactly
        // once per sample.
        m_Cycles += m_Stride;
        const double tremolo = 1 - depth * (1 - std::cos(kTurn * tremoloRate * time)) / 2;
        return Filtered(Source(progress), progress) * Envelope(time) * tremolo;
    }

private:
    // Transposes the layer's filters along with its pitch. The formants bypass this, so a voice
    // that rises keeps its vowel.
    double Frequency(const Glide& glide, double progress) const { return ValueAt(glide, progress) * m_Transposition; }
    double Noise() { return 2.0 * m_Random() / std::mt19937::max() - 1; }

    double Envelope(double time) const
    {
        if (time < m_Layer.attack)
            return std::pow(std::sin(kTurn / 4 * time / m_Layer.attack), 2);
        // With a length of 0.2, an attack of 0.003 and a decay of 2, the level is a quarter
        // halfway down. The release ramp brings even a decay of 0 to silence without a click.
        const double left = m_Layer.length - time;
        return std::pow(left / (m_Layer.length - m_Layer.attack), m_Layer.decay) * std::min(1.0, left / kRelease);
    }

    double Source(double progress)
    {
        const double phase = m_Cycles - std::floor(m_Cycles);
        const auto [ratio, index] = m_Layer.ring;
        switch (m_Layer.wave) {
        case Wave::Sine:
            // The modulator runs on the unwrapped cycles, since a ratio that is not whole would
            // jump whenever the phase wraps. Its index fades, so the tone starts bright and ends
            // pure.
            return std::sin(kTurn * phase + index * std::pow(1 - progress, 2) * std::sin(kTurn * ratio * m_Cycles));
        case Wave::Triangle:
            return std::asin(std::sin(kTurn * phase));
        case Wave::Saw:
            return Saw(phase, m_Stride);
        case Wave::Square:
            // Two saws half a cycle apart cancel to -1 in the first half and 1 in the second, with
            // both jumps rounded.
            return Saw(phase, m_Stride) - Saw(std::fmod(phase + 0.5, 1), m_Stride);
        case Wave::Voice:
            return Vowel(Saw(phase, m_Stride) + m_Layer.breath * Noise(), progress);
        default:
            return Noise();
        }
    }

    // A buzz through the mouth's three resonances, over a little of the chest's hum.
    double Vowel(double buzz, double progress)
    {
        constexpr std::array kStrength{1.0, -0.9, 0.45};
        constexpr std::array kSharpness{4.0, 7.0, 9.0};
        constexpr double kChest = 0.22;
        double sum = kChest * m_Chest.Step(buzz, m_Stride * kSampleRate).low;
        for (size_t i = 0; i < m_Mouth.size(); ++i)
            sum += kStrength[i] *
                   m_Mouth[i].Step(buzz, ValueAt(m_Layer.formants[i], progress) * m_Layer.throat, kSharpness[i]).band;
        return sum;
    }

    double Filtered(double sample, double progress)
    {
        // An empty glide switches its filter off. Each filter remembers earlier samples, so none
        // may be shared.
        if (!m_Layer.low.empty())
            sample = m_Low.Step(sample, Frequency(m_Layer.low, progress), m_Layer.resonance).low;
        if (!m_Layer.high.empty())
            sample = m_High.Step(sample, Frequency(m_Layer.high, progress)).high;
        if (!m_Layer.band.empty())
            sample = m_Band.Step(sample, Frequency(m_Layer.band, progress), m_Layer.resonance).band;
        return sample;
    }

    const Layer& m_Layer;
    double m_Transposition;
    std::mt19937 m_Random;
    double m_Cycles = 0;
    double m_Stride = 0;
    Filter m_Low, m_High, m_Band, m_Chest;
    std::array<Filter, 3> m_Mouth;
};

Signal Stroke(const Layer& layer, int repeat)
{
    // The repeat is not passed on, so rise has no effect on notes.
    if (layer.wave == Wave::Notes)
        return PlayNotes(layer.program, layer.keys, layer.step, layer.length);
    Generator generator(layer, repeat);
    Signal signal(SamplesIn(layer.length));
    for (size_t i = 0; i < signal.size(); ++i)
        signal[i] = generator.Next(1.0 * i / kSampleRate);
    return signal;
}

} // namespace

void AddLayer(Signal& mix, const Layer& layer)
{
    // With a gain of 0.8 and a fade of 0.5 the strokes peak at 0.8, 0.4 and 0.2. A silent stroke
    // is left out, as its peak of zero cannot be divided by.
    for (int repeat = 0; repeat < layer.times; ++repeat) {
        const Signal stroke = Stroke(layer, repeat);
        // Each stroke peaks at its gain, however much its filters took.
        if (const double peak = PeakOf(stroke); peak > 0)
            MixInto(mix, stroke, SamplesIn(layer.at + repeat * layer.step),
                    layer.gain * std::pow(layer.fade, repeat) / peak);
    }
}

} // namespace hg::baker
