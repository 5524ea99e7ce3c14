// Music and sound effects on the machine's sound device.
#pragma once

#include "engine/Services.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace hg {

// The mixer adds up music and effects as floating-point stereo at this rate, each at its volume out of a full 128,
// and passes the sum through the limiter, a block of frames at a time: a sound starts at a block's beginning.
constexpr int kMixRate = 44100;
constexpr int kMixBlock = 1024;
constexpr int kFullVolume = 128;
constexpr int kMusicVolume = kFullVolume;
// Every effect 3.6 dB under its baked level, which keeps their balance: a busy battle then sums to about -17 LUFS
// over the music's -18, and the thinnest shots still rise above the tune.
constexpr int kEffectVolume = 85;

// Keeps the true peak of the sum, between the samples too, under -1.5 dB: the gain falls smoothly just before a peak
// and recovers slowly after it. The sound comes out a few milliseconds late.
class MixLimiter {
public:
    static constexpr int kReach = 8;      // frames on each side that a point between two frames looks at
    static constexpr int kLookahead = 88; // 2 ms
    static constexpr int kLatency = kReach + kLookahead;

    // Interleaved stereo, in place.
    void Process(std::span<float> frames);

private:
    static constexpr int kRing = 128;

    struct Need {
        long long frame;
        double gain;
    };

    double GainNeededAt(long long frame) const;

    std::array<std::array<float, 2>, kRing> m_Input{}; // the latest frames
    long long m_Frame = 0;
    std::array<Need, kRing> m_Lowest{}; // ever larger needs, from m_First up to m_End
    long long m_First = 0, m_End = 0;
    std::array<double, kLookahead> m_Recent = Ones(); // the recovering gains that the smoothing averages
    double m_Sum = kLookahead;
    double m_Recovering = 1;

    static std::array<double, kLookahead> Ones()
    {
        std::array<double, kLookahead> ones;
        ones.fill(1);
        return ones;
    }
};

// A sound as the open mixer holds it, in its frames; empty when the file cannot be read.
std::vector<float> LoadForMixing(const std::string& file);
// Adds a sound into the mix at a volume out of the full one, as the mixer adds music and each effect.
void AddToMix(std::span<float> mix, std::span<const float> sound, int volume);

// The file that plays for a sound's path. Only the desktop's are baked, so they also stand in for a phone's.
std::optional<std::string> FindSound(std::string_view path);

// Null when the machine has no sound device.
std::unique_ptr<Audio> OpenMixer();

} // namespace hg
