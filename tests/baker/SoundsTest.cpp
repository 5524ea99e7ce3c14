// The game's own baked sounds.
#include "baker/Files.h"
#include "baker/sound/Meter.h"
#include "baker/sound/Vorbis.h"
#include "platform/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <regex>

namespace hg::baker {
namespace {

// Every path below starts from this baked folder, so the tests need the bake to have run first.
const fs::path kSounds = fs::path(HONEYGUARD_BAKED_DIR) / "sound/win32";
constexpr double kCeiling = -1;

// Music is compressed, effects are plain WAV files.
struct Sound {
    // Whatever the format, the result is one Signal per channel plus a rate, so the measurements
    // below need not know which kind of file they look at.
    explicit Sound(const fs::path& path)
    {
        const Bytes file = ReadFile(path);
        if (path.extension() == ".ogg") {
            channels = DecodeVorbis(file);
            // The rate is not read from the Ogg file here but taken to be the mixer's, so
            // comparing it with kMixRate later says something only about WAV files.
            rate = kMixRate;
            return;
        }
        // The samples are expected right behind a plain 44-byte header, with the channel count at
        // byte 22 and the rate at byte 24. A WAV with further chunks before its data would have
        // them read as sound.
        constexpr size_t kHeader = 44;
        int16_t count = 0;
        std::memcpy(&count, &file[22], sizeof count);
        std::memcpy(&rate, &file[24], sizeof rate);
        // Each sample takes two bytes: a mono file of 88244 bytes gives (88244 - 44) / 2 / 1 =
        // 44100 samples.
        channels.assign(count, Signal((file.size() - kHeader) / 2 / count));
        for (size_t i = 0; i < channels[0].size(); ++i)
            for (int channel = 0; channel < count; ++channel) {
                int16_t sample = 0;
                // Channels are interleaved. In a stereo file, sample 3 of channel 1 lies at 44 + 2
                // * (3 * 2 + 1) = 58.
                std::memcpy(&sample, &file[kHeader + 2 * (i * count + channel)], sizeof sample);
                channels[channel][i] = sample / 32768.0f;
            }
    }

    double Seconds() const { return 1.0 * channels[0].size() / rate; }

    // Of the loudest tenth of a second, in decibels.
    double Level() const
    {
        // Only the first channel is measured, which is enough for the effects because the test
        // demands that they be mono.
        const Signal& samples = channels[0];
        const size_t window = rate / 10;
        double energy = 0;
        double most = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            // The sum slides along: the newest square enters and the one that is a window old
            // leaves, so no window is added up afresh.
            energy += samples[i] * samples[i] - (i < window ? 0 : samples[i - window] * samples[i - window]);
            most = std::max(most, energy);
        }
        // The root mean square against full scale: a steady 0.1 gives -20. A sound shorter than
        // the window is still divided by the whole window and so measures quieter, and silence
        // gives minus infinity, which fails the lower limit.
        return 20 * std::log10(std::sqrt(most / window));
    }

    // How sharply the wave bends at a sample, with the end joined to the beginning. A click is a sharp bend.
    double Bend(const Signal& samples, std::ptrdiff_t index) const
    {
        // Adding the size before the remainder lets the index be negative: -1 is the last sample.
        // It may go back by one length at most.
        const auto at = [&](std::ptrdiff_t i) { return samples[(i + samples.size()) % samples.size()]; };
        // The second difference is zero on a straight line: 0, 0.5, 1 gives 0, while the corner 0,
        // 0, 1 gives 1.
        return std::abs(at(index - 1) - 2 * at(index) + at(index + 1));
    }

    // Where a ringing note is cut off, the wave jumps: a sharp bend in its fourth difference that stands far above
    // what the next 10 ms hold. A stroke that begins there is followed by its own loud ringing instead. The first
    // milliseconds fade in.
    double WorstStep() const
    {
        // Keeps the quotient finite before silence and lets faint bends pass: one of 0.001 with
        // nothing after it scores 10, below the test's limit of 20.
        constexpr double kFloor = 1e-4;
        const size_t after = rate / 100;
        const size_t fadeIn = rate / 200;
        double worst = 0;
        for (const Signal& x : channels) {
            // Too short to judge. This also keeps the first window, bends[1] to bends[after],
            // inside the array.
            if (x.size() < 2 * after)
                continue;
            std::vector<double> bends(x.size());
            // The weights cancel smooth curves and leave jumps: a step from 0 to 1 gives 3 on both
            // sides of it. Two neighbours are needed on either side, so the outermost two bends
            // stay zero.
            for (size_t i = 2; i + 2 < x.size(); ++i)
                bends[i] = std::abs(x[i - 2] - 4 * x[i - 1] + 6 * x[i] - 4 * x[i + 1] + x[i + 2]);
            // Energy of the bends after sample i, from i + 1 to i + after. It starts out right for
            // i = 0.
            double following = 0;
            for (size_t i = 1; i <= after; ++i)
                following += bends[i] * bends[i];
            for (size_t i = 0; i + after + 1 < x.size(); ++i) {
                if (i > fadeIn)
                    worst = std::max(worst, bends[i] / (std::sqrt(following / after) + kFloor));
                // Moves the window on for the next i, so it has to come after the comparison. The
                // loop ends early enough for i + after + 1 to exist.
                following += bends[i + after + 1] * bends[i + after + 1] - bends[i + 1] * bends[i + 1];
            }
        }
        return worst;
    }

    std::vector<Signal> channels;
    int32_t rate = 0;
};

std::vector<fs::path> AllSounds()
{
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(kSounds))
        paths.push_back(entry.path());
    // The directory comes in no particular order; sorting keeps the traces alike from run to run.
    std::ranges::sort(paths);
    return paths;
}

TEST(Sounds, AreLevelledAndNeitherPassTheCeilingNorClick)
{
    for (const fs::path& path : AllSounds()) {
        SCOPED_TRACE(path.filename());
        const Sound sound(path);
        EXPECT_EQ(sound.rate, kMixRate);
        EXPECT_LE(TruePeak(sound.channels), kCeiling);
        EXPECT_LT(sound.WorstStep(), 20);
        if (path.extension() == ".ogg")
            continue;
        // Shots must lie between -28 and -20 and end within 0.3 seconds; other effects may reach
        // -6.
        const bool isShot = path.filename().string().starts_with("shot_");
        EXPECT_GT(sound.Level(), -28);
        EXPECT_LT(sound.Level(), isShot ? -20 : -6);
        EXPECT_TRUE(!isShot || sound.Seconds() < 0.3);
        ASSERT_EQ(sound.channels.size(), 1);
        // The first and last samples together stay under 10 of 32768 steps, so neither starting
        // nor stopping makes a jump.
        EXPECT_LT(std::abs(sound.channels[0].front()) + std::abs(sound.channels[0].back()), 10 / 32768.0);
    }
}

TEST(Sounds, MusicLoopsWithoutASeamAndPlaysAsLoudAsCasualGamesWithItsHighNotes)
{
    // The volume setting as decibels: half of full volume would be about -6, and the file would
    // then have to measure about -12 to be heard at -18.
    const double mixerGain = 20 * std::log10(1.0 * kMusicVolume / kFullVolume);
    for (const char* name : {"pwg.ogg", "fight.ogg"}) {
        SCOPED_TRACE(name);
        const Sound music(kSounds / name);
        ASSERT_EQ(music.channels.size(), 2);
        EXPECT_GT(music.Seconds(), 60);
        EXPECT_NEAR(IntegratedLoudness(music.channels) + mixerGain, -18, 0.5);
        for (const Signal& samples : music.channels) {
            double justBefore = 0;
            // The sharpest bend shortly before the end is the measure for the seam. Stopping at -3
            // keeps the join out of it, since a bend also looks at both neighbours.
            for (int index = -2000; index < -2; ++index)
                justBefore = std::max(justBefore, music.Bend(samples, index));
            for (int index = -1; index <= 1; ++index)
                EXPECT_LE(music.Bend(samples, index), justBefore);

            // Hi-hats and bells reach past 12 kHz.
            std::array<Filter, 4> highPass;
            double high = 0;
            double all = 0;
            for (const float sample : samples) {
                // Four filters in a row cut more steeply than one. They carry state from sample to
                // sample, so each channel starts with new ones.
                double passed = sample;
                for (Filter& filter : highPass)
                    passed = filter.Step(passed, 12000).high;
                high += passed * passed;
                all += sample * sample;
            }
            // These are energies, hence 10 and not 20: -55 dB is about three millionths of the
            // whole.
            EXPECT_GT(10 * std::log10(high / all), -55);
        }
    }
}

// Their loudness against the music's while it plays.
TEST(Sounds, ThinEffectsRiseAboveTheMusic)
{
    const struct {
        const char* effect;
        const char* music;
        double least;
    } kCases[] = {{"shot_lengguang.wav", "fight.ogg", -10.5},
                  {"shot_huoguo.wav", "fight.ogg", -11.5},
                  {"wheel_tick.wav", "pwg.ogg", -7}};
    for (const auto& [effect, music, least] : kCases) {
        Sound sound(kSounds / effect);
        sound.channels.push_back(sound.channels[0]); // the mixer plays it on both sides
        // Full volume would lower both sides alike, so only the ratio of the two volumes counts.
        // Equal volumes add 0, a doubled effect volume about 6.
        const double played = LoudestStretch(sound.channels, 0.4) + 20 * std::log10(1.0 * kEffectVolume / kMusicVolume);
        EXPECT_GT(played - IntegratedLoudness(Sound(kSounds / music).channels), least) << effect;
    }
}

TEST(Sounds, ExistForEveryNameInTheCodeAndTheData)
{
    // Captures the name without its ending, because a sound that the code calls .wav may have been
    // baked as .ogg.
    const std::regex quotedName(R"re("(\w+)\.wav")re");
    for (const char* folder : {"src", "res"})
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(HONEYGUARD_SOURCE_DIR) / folder)) {
            const std::string text = entry.is_regular_file() ? ReadFile(entry) : "";
            if (text.find(".wav") == std::string::npos)
                continue;
            // The iterator points into text, which therefore has to be a named variable that
            // outlives the loop.
            for (std::sregex_iterator name(text.begin(), text.end(), quotedName), end; name != end; ++name)
                EXPECT_TRUE(fs::exists(kSounds / (name->str(1) + ".wav")) ||
                            fs::exists(kSounds / (name->str(1) + ".ogg")))
                    << name->str(1) << " in " << entry.path();
        }
}

} // namespace
} // namespace hg::baker
