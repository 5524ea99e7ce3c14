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
    const double afterJump = std::max(0.0, 1 - phase / stride);
    const double beforeJump = std::max(0.0, 1 - (1 - phase) / stride);
    return 2 * phase - 1 + afterJump * afterJump - beforeJump * beforeJump;
}

// Gives the samples of one stroke of a synthetic layer, in order.
class Generator {
public:
    Generator(const Layer& layer, int repeat)
        : layer_(layer), transposition_(Interval(layer.rise * repeat)), random_(SamplesIn(layer.at) + repeat + 1)
    {
    }

    double Next(double time)
    {
        const double progress = time / layer_.length;
        const auto [vibratoRate, semitones] = layer_.vibrato;
        const auto [tremoloRate, depth] = layer_.tremolo;
        stride_ = Frequency(layer_.pitch, progress) * Interval(semitones * std::sin(kTurn * vibratoRate * time)) /
                  kSampleRate;
        cycles_ += stride_;
        const double tremolo = 1 - depth * (1 - std::cos(kTurn * tremoloRate * time)) / 2;
        return Filtered(Source(progress), progress) * Envelope(time) * tremolo;
    }

private:
    double Frequency(const Glide& glide, double progress) const { return ValueAt(glide, progress) * transposition_; }
    double Noise() { return 2.0 * random_() / std::mt19937::max() - 1; }

    double Envelope(double time) const
    {
        if (time < layer_.attack)
            return std::pow(std::sin(kTurn / 4 * time / layer_.attack), 2);
        const double left = layer_.length - time;
        return std::pow(left / (layer_.length - layer_.attack), layer_.decay) * std::min(1.0, left / kRelease);
    }

    double Source(double progress)
    {
        const double phase = cycles_ - std::floor(cycles_);
        const auto [ratio, index] = layer_.ring;
        switch (layer_.wave) {
        case Wave::Sine:
            return std::sin(kTurn * phase + index * std::pow(1 - progress, 2) * std::sin(kTurn * ratio * cycles_));
        case Wave::Triangle:
            return std::asin(std::sin(kTurn * phase));
        case Wave::Saw:
            return Saw(phase, stride_);
        case Wave::Square:
            return Saw(phase, stride_) - Saw(std::fmod(phase + 0.5, 1), stride_);
        case Wave::Voice:
            return Vowel(Saw(phase, stride_) + layer_.breath * Noise(), progress);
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
        double sum = kChest * chest_.Step(buzz, stride_ * kSampleRate).low;
        for (size_t i = 0; i < mouth_.size(); ++i)
            sum += kStrength[i] *
                   mouth_[i].Step(buzz, ValueAt(layer_.formants[i], progress) * layer_.throat, kSharpness[i]).band;
        return sum;
    }

    double Filtered(double sample, double progress)
    {
        if (!layer_.low.empty())
            sample = low_.Step(sample, Frequency(layer_.low, progress), layer_.resonance).low;
        if (!layer_.high.empty())
            sample = high_.Step(sample, Frequency(layer_.high, progress)).high;
        if (!layer_.band.empty())
            sample = band_.Step(sample, Frequency(layer_.band, progress), layer_.resonance).band;
        return sample;
    }

    const Layer& layer_;
    double transposition_;
    std::mt19937 random_;
    double cycles_ = 0;
    double stride_ = 0;
    Filter low_, high_, band_, chest_;
    std::array<Filter, 3> mouth_;
};

Signal Stroke(const Layer& layer, int repeat)
{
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
    for (int repeat = 0; repeat < layer.times; ++repeat) {
        const Signal stroke = Stroke(layer, repeat);
        // Each stroke peaks at its gain, however much its filters took.
        if (const double peak = PeakOf(stroke); peak > 0)
            MixInto(mix, stroke, SamplesIn(layer.at + repeat * layer.step),
                    layer.gain * std::pow(layer.fade, repeat) / peak);
    }
}

} // namespace hg::baker
