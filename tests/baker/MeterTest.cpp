// The loudness meter, the limiters and the instruments' tails, on signals whose figures are known.
#include "baker/sound/Meter.h"
#include "baker/sound/Orchestra.h"
#include "platform/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace hg::baker {
namespace {

Signal Sine(double hertz, double peak, double seconds, double phase = 0)
{
    Signal sine(SamplesIn(seconds));
    for (size_t i = 0; i < sine.size(); ++i)
        sine[i] = peak * std::sin(2 * std::numbers::pi * hertz * i / kSampleRate + phase);
    return sine;
}

// Takes the first signal by value, so the caller's tone stays as it was for the cases after it.
Signal Then(Signal first, const Signal& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Silence gives minus infinity, which still passes a check for less than -60.
double Decibels(double amplitude)
{
    return 20 * std::log10(amplitude);
}

TEST(Meter, ReadsTheStandardsFigures)
{
    const double quarter = kSampleRate / 4.0;
    // A peak of 0.1 is -20 dB. A sine's mean power lies 3 dB under its peak, hence -23 on one side
    // and -20 on both. Averaged with the silence added below, it would read -26.
    const Signal tone = Sine(997, 0.1, 10);
    const struct {
        const char* signal;
        std::vector<Signal> channels;
        double loudness, truePeak;
    } kCases[] = {
        {"a tone on one side", {tone}, -23.0, -20},
        {"on both", {tone, tone}, -20.0, -20},
        {"silence after it is left out", {Then(tone, Signal(tone.size()))}, -23.0, -20},
        {"and so is what is 20 dB quieter", {Then(tone, Sine(997, 0.01, 10))}, -23.0, -20},
        // The weighting lifts high notes: by 3.35 dB at a quarter of the rate.
        {"a peak between the samples", {Sine(quarter, 1, 10, std::numbers::pi / 4)}, 0.35, 0},
    };
    for (const auto& [signal, channels, loudness, truePeak] : kCases) {
        EXPECT_NEAR(IntegratedLoudness(channels), loudness, 0.1) << signal;
        EXPECT_NEAR(TruePeak(channels), truePeak, 0.1) << signal;
    }
    // An eighth of a turn of phase puts the samples at 0.707 of the crest, up or down, so they
    // peak 3 dB below the wave itself.
    EXPECT_NEAR(Decibels(PeakOf(kCases[4].channels[0])), -3, 0.02);
    EXPECT_NEAR(LoudestStretch(kCases[3].channels, 0.4), -23.0, 0.1);
}

// A quiet tone with a loud burst in it.
std::vector<Signal> Burst(double at)
{
    Signal tone = Sine(440, 0.1, 4);
    const Signal burst = Sine(3000, 1.5, 0.05);
    // Replaces the tone's samples rather than adding to them; the burst must end within the tone's
    // 4 seconds.
    std::copy(burst.begin(), burst.end(), tone.begin() + SamplesIn(at));
    return {tone, tone};
}

TEST(Meter, TheLimiterTakesOnlyThePeaksDownAndJoinsALoopsEnds)
{
    std::vector<Signal> limited = Burst(1);
    // Bringing 1.5 down to -1 dB takes -3.5 - 1 = -4.5 dB, the gain that LimitPeaks returns.
    EXPECT_NEAR(LimitPeaks(limited, -1), Decibels(1 / 1.5) - 1, 0.2);
    EXPECT_LE(TruePeak(limited), -1);
    for (const double seconds : {0.5, 3.0}) {
        // At 0.5 and 3 s the 440 Hz tone has made whole turns, so a quarter turn later it is at a
        // crest, clear of the burst and never near a division by zero.
        const size_t crest = SamplesIn(seconds + 0.25 / 440);
        EXPECT_NEAR(limited[0][crest] / Burst(1)[0][crest], 1, 0.001) << seconds;
    }

    // The gain that falls for a peak at the end of a loop is already low at its beginning.
    std::vector<Signal> loop = Burst(4 - 0.05);
    LimitPeaks(loop, -1, true);
    // The loop's beginning is quiet itself, so only the burst in its last 50 ms can pull the gain
    // down here.
    const double start = loop[0][SamplesIn(0.001)] / Burst(3.95)[0][SamplesIn(0.001)];
    EXPECT_LT(start, 0.9);
}

TEST(Meter, TheMixersLimiterKeepsTheSumUnderTheCeilingAndLeavesTheRestAlone)
{
    const std::vector<Signal> burst = Burst(1);
    std::vector<float> frames;
    for (size_t i = 0; i < burst[0].size(); ++i)
        frames.insert(frames.end(), {burst[0][i], burst[1][i]});
    MixLimiter limiter;
    // One limiter takes every block of 1024 stereo frames in turn, so its state carries over their
    // borders; the last block may be shorter.
    for (size_t at = 0; at < frames.size(); at += 2048)
        limiter.Process(std::span(frames).subspan(at, std::min<size_t>(2048, frames.size() - at)));
    std::vector<Signal> out(2);
    for (size_t i = 0; i < frames.size(); i += 2) {
        out[0].push_back(frames[i]);
        out[1].push_back(frames[i + 1]);
    }
    EXPECT_LE(TruePeak(out), -1);
    for (const double seconds : {0.5, 3.0}) {
        const size_t crest = SamplesIn(seconds + 0.25 / 440);
        // The output lags the input by kLatency frames, so the crest is looked for that much
        // later.
        EXPECT_NEAR(out[0][crest + MixLimiter::kLatency] / burst[0][crest], 1, 0.001) << seconds;
    }
}

TEST(Orchestra, LetsEveryInstrumentRingOut)
{
    const struct {
        int program, key;
    } kCases[] = {{116, 48}, {10, 81}, {12, 69}, {14, 62}, {47, 45}, {kDrumKit, 49}};
    for (const auto& [program, key] : kCases) {
        const Signal notes = PlayNotes(program, {key, key + 7}, 0.1, 0.2);
        // The last 10 ms must stay below a thousandth of the notes' peak, or the sound would end
        // in a cut.
        Signal end(notes.end() - SamplesIn(0.01), notes.end());
        EXPECT_LT(Decibels(PeakOf(end) / PeakOf(notes)), -60) << program;
    }
}

} // namespace
} // namespace hg::baker
