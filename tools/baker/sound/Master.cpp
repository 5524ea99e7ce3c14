#include "baker/sound/Master.h"

#include "baker/sound/Meter.h"
#include "baker/sound/Vorbis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace hg::baker {
namespace {

// Integrated, as played: the mixer plays music at full volume.
constexpr double kMusicLevel = -18;
constexpr double kLevelTolerance = 0.1;
// No true peak of a file passes the ceiling. Effects keep a margin for rounding, music for what compression adds,
// which is measured on the decoded file.
constexpr double kCeiling = -1;
constexpr double kEffectCeiling = kCeiling - 0.2;
constexpr double kMusicCeiling = kCeiling - 0.5;
constexpr double kDecodingMargin = 0.1;
constexpr int kTries = 6;
// An effect that would need more is lowered as a whole, so that the limiter never flattens its strokes.
constexpr double kDeepestLimiting = 6;
constexpr double kSilence = -58;
constexpr double kEffectWindow = 0.1;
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

// Gives the loudest tenth of a second that level, and limits the peaks that would pass the ceiling.
void Level(Signal& signal, double level)
{
    const double loudness = Loudness(signal, kEffectWindow);
    if (!(loudness > Amplitude(kSilence)))
        throw std::runtime_error("the sound is silent");
    Amplify(signal, Amplitude(level) / loudness);
    const std::span<Signal> channels(&signal, 1);
    if (const double excess = TruePeak(channels) - kEffectCeiling; excess > kDeepestLimiting)
        Amplify(signal, Amplitude(kDeepestLimiting - excess));
    LimitPeaks(channels, kEffectCeiling);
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

std::string MusicFile(const std::string& name)
{
    return "win32/" + name + ".ogg";
}

Bytes MasterEffect(Signal signal, double level)
{
    signal = HighPassed(std::move(signal), kRumbleHertz);
    Level(signal, level);
    TrimAndFade(signal);
    return EncodeWav({&signal, 1}, kSampleRate);
}

Bytes MasterLoop(Stereo channels, size_t length)
{
    for (Signal& channel : channels)
        channel = WrapRound(HighPassed(channel, kRumbleHertz), length);
    double gain = Amplitude(kMusicLevel - IntegratedLoudness(channels));
    double ceiling = kMusicCeiling;
    for (int tries = 1;; ++tries) {
        Stereo mastered = channels;
        for (Signal& channel : mastered)
            Amplify(channel, gain);
        LimitPeaks(mastered, ceiling, true);
        // The limiter takes a little of the loudness, and compression adds a little to the peaks.
        if (const double shortfall = kMusicLevel - IntegratedLoudness(mastered);
            std::abs(shortfall) > kLevelTolerance && tries < kTries) {
            gain *= Amplitude(shortfall);
            continue;
        }
        Bytes file = EncodeVorbis(mastered, kSampleRate);
        if (const double excess = TruePeak(DecodeVorbis(file)) - kCeiling + kDecodingMargin;
            excess > 0 && tries < kTries) {
            ceiling -= excess;
            continue;
        }
        return file;
    }
}

} // namespace hg::baker
