/*
 * Two kinds of measurement and a limiter share the helpers here. IntegratedLoudness and
 * LoudestStretch both start from WeightedPower, average its squares over stretches of time, and
 * turn the result into decibels with LoudnessOf. TruePeak and LimitPeaks both start from
 * PeakEnvelope, which uses the Phases filters to find what the wave reaches between samples.
 * LimitPeaks derives a gain curve from that envelope, applies it to the channels in place, and
 * measures the outcome with TruePeak.
 */
#include "baker/sound/Meter.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <numbers>

namespace hg::baker {
namespace {

// A block is measured every quarter of its length, so neighbouring blocks share three of their
// four steps.
constexpr double kBlockSeconds = 0.4;
constexpr int kStepsInBlock = 4;
constexpr double kOffset = -0.691;
constexpr double kAbsoluteGate = -70;
constexpr double kRelativeGate = -10;
constexpr int kOversampling = 4;
constexpr int kReach = 16; // samples on each side that an interpolated point looks at
constexpr int kTapCount = 2 * kReach;
constexpr double kLookahead = 0.002;
constexpr double kRelease = 0.08;

double Amplitude(double decibels)
{
    return std::pow(10, decibels / 20);
}

} // namespace

double LoudnessOf(double meanSquare)
{
    // Silence reads as minus infinity, which passes no gate and stays minus infinity when an
    // offset is added.
    return meanSquare > 0 ? kOffset + 10 * std::log10(meanSquare) : -std::numeric_limits<double>::infinity();
}

namespace {

// A second-order filter with its coefficients already divided by a0. The state in z1 and z2
// carries over from sample to sample, so each stage of each channel needs a Biquad of its own.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;

    double Step(double x)
    {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two stages of K-weighting: a shelf that lifts what the head lifts, and a high-pass for what the ear ignores.
Signal KWeighted(const Signal& signal, int rate)
{
    constexpr double kShelfHertz = 1681.974450955533;
    constexpr double kShelfGain = 3.999843853973347;
    constexpr double kShelfQ = 0.7071752369554196;
    constexpr double kBassHertz = 38.13547087602444;
    constexpr double kBassQ = 0.5003270373238773;
    // The tangent corrects for the way the bilinear transform bends frequencies, so that the
    // corner stays at the same pitch at every rate.
    double k = std::tan(std::numbers::pi * kShelfHertz / rate);
    const double vh = Amplitude(kShelfGain);
    const double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / kShelfQ + k * k;
    Biquad shelf{(vh + vb * k / kShelfQ + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / kShelfQ + k * k) / a0,
                 2 * (k * k - 1) / a0, (1 - k / kShelfQ + k * k) / a0};
    k = std::tan(std::numbers::pi * kBassHertz / rate);
    a0 = 1 + k / kBassQ + k * k;
    // The numerator has a double zero at 0 Hz, so a constant offset in the signal adds no loudness
    // once the filter has settled.
    Biquad bass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / kBassQ + k * k) / a0};
    Signal weighted(signal.size());
    for (size_t i = 0; i < signal.size(); ++i)
        weighted[i] = bass.Step(shelf.Step(signal[i]));
    return weighted;
}

} // namespace

// The first channel sets the length, and the others must be at least as long. Without channels the
// result is empty.
std::vector<double> WeightedPower(std::span<const Signal> channels, int rate)
{
    std::vector<double> power(channels.empty() ? 0 : channels.front().size());
    for (const Signal& channel : channels) {
        const Signal weighted = KWeighted(channel, rate);
        for (size_t i = 0; i < power.size(); ++i)
            power[i] += double{weighted[i]} * weighted[i];
    }
    return power;
}

namespace {

// Windowed sinc filters for the points between two samples; the first phase is the sample itself.
using Taps = std::array<double, kTapCount>;

const std::array<Taps, kOversampling>& Phases()
{
    static const auto phases = [] {
        std::array<Taps, kOversampling> taps{};
        for (int phase = 0; phase < kOversampling; ++phase) {
            double sum = 0;
            for (int k = 0; k < kTapCount; ++k) {
                // The distance, in samples, from tap k to the wanted point. In phase 0 it is 0 at
                // k = 15, the sample itself; in phase 2 it is -0.5 at k = 15 and 0.5 at k = 16, so
                // the point lies midway between the two.
                const double t = k - kReach + 1 - 1.0 * phase / kOversampling;
                const double sinc = t == 0 ? 1 : std::sin(std::numbers::pi * t) / (std::numbers::pi * t);
                taps[phase][k] = sinc * (1 + std::cos(std::numbers::pi * t / kReach)) / 2;
                sum += taps[phase][k];
            }
            // With taps that add up to 1, a constant signal has the same level between the samples
            // as on them.
            for (double& tap : taps[phase])
                tap /= sum;
        }
        return taps;
    }();
    return phases;
}

// The point between sample i and the next that the taps pick out; a loop wraps round, else the signal is silent
// outside.
double Between(const Signal& channel, size_t i, const Taps& taps, bool loops)
{
    const auto size = std::ptrdiff_t(channel.size());
    const auto first = static_cast<std::ptrdiff_t>(i) - kReach + 1;
    double sum = 0;
    // Away from the ends all taps fall inside the signal, so the checks for each tap are skipped.
    if (first >= 0 && first + kTapCount <= size) {
        for (int k = 0; k < kTapCount; ++k)
            sum += taps[k] * channel[first + k];
        return sum;
    }
    for (int k = 0; k < kTapCount; ++k) {
        const std::ptrdiff_t at = first + k;
        // The remainder of a negative number is negative, hence the second one: in a loop of 100
        // samples, position -3 becomes -3 + 100 = 97. This holds for loops shorter than the filter
        // too.
        if (loops)
            sum += taps[k] * channel[(at % size + size) % size];
        else if (at >= 0 && at < size)
            sum += taps[k] * channel[at];
    }
    return sum;
}

// For each sample, the highest magnitude from it to the next one, of all channels.
Signal PeakEnvelope(std::span<const Signal> channels, bool loops)
{
    const auto& phases = Phases();
    const size_t size = channels.front().size();
    Signal envelope(size);
    for (const Signal& channel : channels)
        for (size_t i = 0; i < size; ++i) {
            // Phase 0 would only give back the sample, so it is read directly and the filters
            // start at phase 1.
            float peak = std::abs(channel[i]);
            for (int phase = 1; phase < kOversampling; ++phase)
                peak = std::max(peak, float(std::abs(Between(channel, i, phases[phase], loops))));
            envelope[i] = std::max(envelope[i], peak);
        }
    return envelope;
}

} // namespace

double IntegratedLoudness(std::span<const Signal> channels, int rate)
{
    const std::vector<double> power = WeightedPower(channels, rate);
    const size_t step = std::lround(kBlockSeconds / kStepsInBlock * rate);
    // The division drops an unfinished step at the end. A signal shorter than one block yields no
    // blocks and reads minus infinity.
    std::vector<double> steps(power.size() / step);
    for (size_t i = 0; i < steps.size() * step; ++i)
        steps[i / step] += power[i];
    std::vector<double> blocks;
    for (size_t i = 0; i + kStepsInBlock <= steps.size(); ++i) {
        double sum = 0;
        for (int j = 0; j < kStepsInBlock; ++j)
            sum += steps[i + j];
        blocks.push_back(sum / (kStepsInBlock * step));
    }
    // Averages the power of the blocks louder than the gate, not their decibels.
    const auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (const double block : blocks)
            if (LoudnessOf(block) > gate) {
                sum += block;
                ++count;
            }
        return count > 0 ? sum / count : 0;
    };
    // The second gate depends on what passed the first: if those blocks average -20, blocks of -30
    // or less are left out. If nothing passed, this is minus infinity and the absolute gate
    // applies again.
    const double relativeGate = LoudnessOf(gatedMean(kAbsoluteGate)) + kRelativeGate;
    return LoudnessOf(gatedMean(std::max(kAbsoluteGate, relativeGate)));
}

// Keeps a running sum over the window, adding the newest square and taking off the one that drops
// out. The stretch must round to at least one sample. A shorter signal is still divided by the
// whole window, so a sound half as long as the window reads 3 dB lower than its own mean.
double LoudestStretch(std::span<const Signal> channels, double seconds, int rate)
{
    const std::vector<double> power = WeightedPower(channels, rate);
    const size_t window = std::lround(seconds * rate);
    double sum = 0;
    double most = 0;
    for (size_t i = 0; i < power.size(); ++i) {
        sum += power[i] - (i < window ? 0 : power[i - window]);
        most = std::max(most, sum);
    }
    return LoudnessOf(most / window);
}

double TruePeak(std::span<const Signal> channels)
{
    const Signal envelope = PeakEnvelope(channels, false);
    const float peak = envelope.empty() ? 0 : std::ranges::max(envelope);
    // Silence gives minus infinity, which Amplitude turns back into 0.
    return 20 * std::log10(peak);
}

// All channels get the same gain, so the stereo image does not shift. There must be at least one
// channel, and all must be equally long.
double LimitPeaks(std::span<Signal> channels, double ceiling, bool loops)
{
    const size_t size = channels.front().size();
    if (size == 0)
        return 0;
    const double limit = Amplitude(ceiling);
    const Signal envelope = PeakEnvelope(channels, loops);
    const size_t lookahead = SamplesIn(kLookahead);
    // A loop begins its gain a while before its beginning, at its end, so that both have the same history.
    const std::ptrdiff_t start = loops ? -std::ptrdiff_t(std::min(size, SamplesIn(10 * kRelease))) : 0;
    // The gain that brings sample i down to the limit: a peak of 1 under a limit of 0.5 needs 0.5.
    // Past the end, a loop reads its beginning again, and other signals repeat the need of their
    // last sample.
    const auto needed = [&](std::ptrdiff_t i) {
        const size_t index = loops ? (i % std::ptrdiff_t(size) + size) % size : std::min<size_t>(i, size - 1);
        return envelope[index] > limit ? limit / envelope[index] : 1.0;
    };

    // The least gain needed from each sample to the end of the lookahead; then a slow recovery; then smoothing, so
    // that the gain begins to fall a lookahead before the peak and is low enough when it comes.
    const size_t count = size - start;
    std::vector<double> gain(count);
    // Candidates for the minimum of the sliding window, in order of position and with rising
    // gains, so the front is the least. Each position enters and leaves at most once, which keeps
    // the cost linear.
    std::deque<std::pair<std::ptrdiff_t, double>> lowest;
    for (std::ptrdiff_t i = start; i < std::ptrdiff_t(size + lookahead); ++i) {
        const double need = needed(i);
        // An earlier need that is no lower than the new one leaves the window first, so it can
        // never be the minimum again.
        while (!lowest.empty() && lowest.back().second >= need)
            lowest.pop_back();
        lowest.emplace_back(i, need);
        const std::ptrdiff_t first = i - std::ptrdiff_t(lookahead);
        // The minimum for a sample is known only once the whole lookahead after it has been read.
        if (first < start)
            continue;
        while (lowest.front().first < first)
            lowest.pop_front();
        gain[first - start] = lowest.front().second;
    }
    const double recovery = 1 - std::exp(-1.0 / (kRelease * kSampleRate));
    // The gain drops at once but climbs back by a fixed share of the distance to 1, covering about
    // 63% of it in kRelease seconds.
    for (size_t i = 1; i < count; ++i)
        gain[i] = std::min(gain[i], gain[i - 1] + (1 - gain[i - 1]) * recovery);
    std::vector<double> smooth(count);
    // The average starts as if the first gain had already held for a whole lookahead. Starting
    // from 0 would fade the signal in.
    double sum = gain[0] * lookahead;
    for (size_t i = 0; i < count; ++i) {
        sum += gain[i] - (i < lookahead ? gain[0] : gain[i - lookahead]);
        // Every gain in this average comes from a window that includes sample i, so none is above
        // what sample i needs, and neither is their mean.
        smooth[i] = sum / lookahead;
    }

    double deepest = 1;
    for (size_t i = 0; i < size; ++i) {
        // Skips the run-up before a loop's beginning. The cap keeps rounding in the running sum
        // from raising the gain above 1.
        const double g = std::min(1.0, smooth[i - start]);
        deepest = std::min(deepest, g);
        for (Signal& channel : channels)
            channel[i] *= g;
    }
    // A gain that moves may leave a peak a hair above the ceiling.
    if (const double peak = Amplitude(TruePeak(channels)); peak > limit)
        for (Signal& channel : channels)
            Amplify(channel, limit / peak);
    return 20 * std::log10(deepest);
}

} // namespace hg::baker
