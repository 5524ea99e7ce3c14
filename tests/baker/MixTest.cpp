// A busy battle's sounds, loaded and added up as the game's mixer does it.
#include "baker/Files.h"
#include "baker/sound/Meter.h"
#include "platform/Mixer.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace hg::baker {
namespace {

const fs::path kSounds = fs::path(HONEYGUARD_BAKED_DIR) / "sound/win32";
constexpr int kVoices = 24;
constexpr double kEchoSeconds = 0.04;
constexpr size_t kBlock = 1024;

struct Chunk {
    std::vector<float> frames; // interleaved stereo
    size_t Count() const { return frames.size() / 2; }
};

// Loaded by the mixer's own library, which converts it to what the mixer plays.
Chunk Load(const std::string& file)
{
    Chunk chunk{LoadForMixing((kSounds / file).string())};
    EXPECT_FALSE(chunk.frames.empty()) << file;
    return chunk;
}

std::vector<Signal> Channels(const std::vector<float>& frames)
{
    std::vector<Signal> channels(2);
    for (size_t i = 0; i + 1 < frames.size(); i += 2) {
        channels[0].push_back(frames[i]);
        channels[1].push_back(frames[i + 1]);
    }
    return channels;
}

class Mix : public testing::Test {
protected:
    Mix() { EXPECT_NE(m_Mixer, nullptr); }

    static std::unique_ptr<Audio> OpenSilently()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return OpenMixer();
    }

    std::unique_ptr<Audio> m_Mixer = OpenSilently();
};

// Towers firing, monsters dying, coins, bombs, upgrades and a hero's skill, over the battle music.
TEST_F(Mix, ABusyBattleStaysUnderTheCeilingAndTheMusicAtItsLoudness)
{
    const Chunk music = Load("fight.ogg");
    ASSERT_GT(music.Count(), 60 * kMixRate);
    const struct {
        const char* file;
        double every; // seconds, on average
    } kSources[] = {{"shot_lengguang.wav", 0.5},  {"shot_huoguo.wav", 0.6},
                    {"shot_zuqiu.wav", 0.5},      {"shot_muchui.wav", 0.7},
                    {"shot_yanhua.wav", 0.8},     {"shot_pingguozhadan.wav", 0.9},
                    {"shot_bear2.wav", 0.4},      {"shot_lengdong.wav", 0.7},
                    {"shot_huochai.wav", 0.45},   {"shot_yusan.wav", 0.6},
                    {"hit_splash.wav", 0.25},     {"monster1.wav", 0.9},
                    {"monster2.wav", 1.1},        {"monster3.wav", 1.3},
                    {"dianjiwupin.wav", 2},       {"bomb.wav", 3},
                    {"zhangaiwu.wav", 6},         {"shengji.wav", 9},
                    {"home_bitten.wav", 12},      {"skill_bear2.wav", 20},
                    {"skill_begin_bear2.wav", 20}};
    std::map<size_t, std::vector<int>> starts; // frame, sources
    std::vector<Chunk> chunks;
    std::mt19937 random(7);
    for (int source = 0; const auto& [file, every] : kSources) {
        chunks.push_back(Load(file));
        std::exponential_distribution<double> wait(1 / every);
        for (double at = wait(random); at * kMixRate < music.Count(); at += wait(random))
            starts[size_t(at * kMixRate)].push_back(source);
        ++source;
    }

    struct Voice {
        int source;
        size_t start;
    };
    std::vector<Voice> voices;
    std::vector<size_t> lastStart(chunks.size(), SIZE_MAX);
    std::vector<float> mix(music.frames.size());
    std::vector<float> unlimited;
    MixLimiter limiter;
    for (size_t block = 0; block < music.Count(); block += kBlock) {
        const size_t count = std::min(kBlock, music.Count() - block);
        for (auto start = starts.lower_bound(block); start != starts.end() && start->first < block + count; ++start)
            for (const int source : start->second) {
                // The mixer starts effects between blocks; a copy too soon after the last is left out.
                if (lastStart[source] != SIZE_MAX && block - lastStart[source] < kEchoSeconds * kMixRate)
                    continue;
                lastStart[source] = block;
                if (voices.size() == kVoices)
                    voices.erase(voices.begin());
                voices.push_back({source, block});
            }
        const std::span out = std::span(mix).subspan(2 * block, 2 * count);
        AddToMix(out, std::span(music.frames).subspan(2 * block), kMusicVolume);
        for (const auto& [source, start] : voices) {
            const Chunk& chunk = chunks[source];
            const size_t played = block - start;
            if (played >= chunk.Count())
                continue;
            AddToMix(out, std::span(chunk.frames).subspan(2 * played), kEffectVolume);
        }
        std::erase_if(voices,
                      [&](const Voice& voice) { return block + count - voice.start >= chunks[voice.source].Count(); });
        unlimited.insert(unlimited.end(), &mix[2 * block], &mix[2 * (block + count)]);
        limiter.Process(out);
    }

    const auto before = Channels(unlimited);
    const auto after = Channels(mix);
    EXPECT_GT(TruePeak(before), -1) << "the battle is busy enough to need the limiter";
    EXPECT_LE(TruePeak(after), -1);
    EXPECT_GT(IntegratedLoudness(after), IntegratedLoudness(before) - 1) << "the limiter only takes the peaks";
    std::vector<float> tune(music.frames.size());
    AddToMix(tune, music.frames, kMusicVolume);
    EXPECT_NEAR(IntegratedLoudness(Channels(tune)), -18, 0.5);
}

} // namespace
} // namespace hg::baker
