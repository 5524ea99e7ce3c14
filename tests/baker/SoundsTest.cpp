// The game's own baked sounds.
#include "baker/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <regex>

namespace hg::baker {
namespace {

const fs::path kSounds = fs::path(HONEYGUARD_BAKED_DIR) / "sound/win32";

struct Wav {
    explicit Wav(const fs::path& path)
    {
        constexpr size_t kHeader = 44;
        const Bytes file = ReadFile(path);
        std::memcpy(&channels, &file[22], sizeof channels);
        std::memcpy(&rate, &file[24], sizeof rate);
        samples.resize((file.size() - kHeader) / 2);
        std::memcpy(samples.data(), &file[kHeader], 2 * samples.size());
    }

    double Seconds() const { return 1.0 * samples.size() / channels / rate; }

    // Of the loudest tenth of a second, in decibels.
    double Level() const
    {
        const size_t window = rate * channels / 10;
        double energy = 0;
        double most = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            energy += samples[i] * samples[i] - (i < window ? 0 : samples[i - window] * samples[i - window]);
            most = std::max(most, energy);
        }
        return 20 * std::log10(std::sqrt(most / window) / INT16_MAX);
    }

    // How sharply the wave bends at a sample, with the end joined to the beginning. A click is a sharp bend.
    int Bend(int index) const
    {
        const auto at = [&](int i) { return samples[(i + samples.size()) % samples.size()]; };
        return std::abs(at(index - channels) - 2 * at(index) + at(index + channels));
    }

    int16_t channels = 0;
    int32_t rate = 0;
    std::vector<int16_t> samples;
};

TEST(Sounds, AreLevelledAndNeitherClipNorClick)
{
    for (const auto& entry : fs::directory_iterator(kSounds)) {
        const fs::path& path = entry.path();
        SCOPED_TRACE(path.filename());
        const Wav wav(path);
        const bool isShot = path.filename().string().starts_with("shot_");
        EXPECT_GT(wav.Level(), -33);
        EXPECT_LT(wav.Level(), isShot ? -25 : -11);
        EXPECT_TRUE(!isShot || wav.Seconds() < 0.3);
        EXPECT_LT(std::max(+std::ranges::max(wav.samples), -std::ranges::min(wav.samples)), 0.8 * INT16_MAX);
        if (wav.channels == 1) {
            EXPECT_LT(std::abs(wav.samples.front()) + std::abs(wav.samples.back()), 10);
        }
    }
}

TEST(Sounds, MusicLoopsWithoutASeam)
{
    for (const char* name : {"pwg.wav", "fight.wav"}) {
        const Wav wav(kSounds / name);
        EXPECT_GT(wav.Seconds(), 60) << name;
        int justBefore = 0;
        for (int index = -2000; index < -2 * wav.channels; ++index)
            justBefore = std::max(justBefore, wav.Bend(index));
        for (int index = -wav.channels; index < wav.channels; ++index)
            EXPECT_LE(wav.Bend(index), justBefore) << name;
    }
}

TEST(Sounds, ExistForEveryNameInTheCodeAndTheData)
{
    const std::regex quotedName(R"re("(\w+\.wav)")re");
    for (const char* folder : {"src", "res"})
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(HONEYGUARD_SOURCE_DIR) / folder)) {
            const std::string text = entry.is_regular_file() ? ReadFile(entry) : "";
            if (text.find(".wav") == std::string::npos)
                continue;
            for (std::sregex_iterator name(text.begin(), text.end(), quotedName), end; name != end; ++name)
                EXPECT_TRUE(fs::exists(kSounds / name->str(1))) << name->str(1) << " in " << entry.path();
        }
}

} // namespace
} // namespace hg::baker
