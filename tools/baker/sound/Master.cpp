#include "baker/sound/Master.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>

namespace hg::baker {
namespace {

constexpr double kMusicLevel = -23;
constexpr double kHighestPeak = -3;
constexpr double kSilence = -58;
constexpr double kEffectWindow = 0.1;
constexpr double kMusicWindow = 3;
constexpr double kFadeIn = 0.001;
constexpr double kFadeOut = 0.015;
constexpr double kRumbleHertz = 30;
constexpr double kFaintlyHeardHertz = 110;

double Amplitude(double decibels)
{
    return std::pow(10, decibels / 20);
}

Signal HighPassed(Signal signal, double hertz)
{
    Filter filter;
    for (float& sample : signal)
        sample = filter.Step(sample, hertz).high;
    return signal;
}

// The root mean square of the loudest stretch, leaving out the bass that ears and small speakers make little of.
double Loudness(const Signal& signal, double seconds)
{
    const Signal heard = HighPassed(signal, kFaintlyHeardHertz);
    const size_t window = SamplesIn(seconds);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < heard.size(); ++i) {
        energy += heard[i] * heard[i] - (i < window ? 0 : heard[i - window] * heard[i - window]);
        most = std::max(most, energy);
    }
    return std::sqrt(most / window);
}

double GainFor(const Signal& signal, double level, double window)
{
    const double loudness = Loudness(signal, window);
    if (!(loudness > Amplitude(kSilence)))
        throw std::runtime_error("the sound is silent");
    return std::min(Amplitude(level) / loudness, Amplitude(kHighestPeak) / PeakOf(signal));
}

void TrimAndFade(Signal& signal)
{
    while (!signal.empty() && std::abs(signal.back()) < Amplitude(kSilence))
        signal.pop_back();
    for (size_t i = 0; i < signal.size(); ++i) {
        const double in = i / (kFadeIn * kSampleRate);
        const double out = (signal.size() - 1 - i) / (kFadeOut * kSampleRate);
        signal[i] *= std::min({in, out, 1.0});
    }
}

Signal WrapRound(const Signal& signal, size_t length)
{
    Signal loop(length);
    for (size_t i = 0; i < signal.size(); ++i)
        loop[i % length] += signal[i];
    return loop;
}

// A windowed-sinc filter that reaches across the loop's seam.
Signal HalveRate(const Signal& loop)
{
    constexpr int kReach = 32;
    constexpr double kCutoff = 0.46;
    std::vector<double> taps;
    for (int i = -kReach; i <= kReach; ++i) {
        const double x = std::numbers::pi * i;
        taps.push_back((i == 0 ? kCutoff : std::sin(kCutoff * x) / x) * (1 + std::cos(x / kReach)) / 2);
    }
    Signal half(loop.size() / 2);
    for (size_t i = 0; i < half.size(); ++i)
        for (size_t tap = 0; tap < taps.size(); ++tap)
            half[i] += taps[tap] * loop[(2 * i + tap + loop.size() - kReach) % loop.size()];
    return half;
}

Bytes LittleEndian(uint32_t value, int size)
{
    Bytes bytes;
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

Bytes Chunk(const char* tag, const Bytes& content)
{
    return tag + LittleEndian(content.size(), 4) + content;
}

Bytes EncodeWav(std::span<const Signal> channels, int rate)
{
    constexpr int kPcm = 1;
    constexpr int kSampleSize = sizeof(int16_t);
    Bytes samples;
    for (size_t i = 0; i < channels.front().size(); ++i)
        for (const Signal& channel : channels)
            samples += LittleEndian(std::lround(channel[i] * INT16_MAX), kSampleSize);
    const int frameSize = channels.size() * kSampleSize;
    const Bytes format = LittleEndian(kPcm, 2) + LittleEndian(channels.size(), 2) + LittleEndian(rate, 4) +
                         LittleEndian(rate * frameSize, 4) + LittleEndian(frameSize, 2) +
                         LittleEndian(8 * kSampleSize, 2);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples));
}

} // namespace

std::string SoundFile(const std::string& name)
{
    return "win32/" + name + ".wav";
}

Bytes MasterEffect(Signal signal, double level)
{
    signal = HighPassed(std::move(signal), kRumbleHertz);
    Amplify(signal, GainFor(signal, level, kEffectWindow));
    TrimAndFade(signal);
    return EncodeWav({&signal, 1}, kSampleRate);
}

Bytes MasterLoop(Stereo channels, size_t length)
{
    for (Signal& channel : channels)
        channel = WrapRound(HighPassed(channel, kRumbleHertz), length - length % 2);
    const double gain =
        std::min(GainFor(channels[0], kMusicLevel, kMusicWindow), GainFor(channels[1], kMusicLevel, kMusicWindow));
    for (Signal& channel : channels) {
        Amplify(channel, gain);
        channel = HalveRate(channel);
    }
    return EncodeWav(channels, kSampleRate / 2);
}

} // namespace hg::baker
