// A busy battle's sounds, added up as the game's mixer does it, and as the game's mixer plays them.
#include "baker/Files.h"
#include "baker/sound/Meter.h"
#include "battle/ActorTools.h"
#include "battle/BattleState.h"
#include "battle/HitTests.h"
#include "battle/Tower.h"
#include "core/GameScene.h"
#include "core/MonsterCreater.h"
#include "core/Tower.h"
#include "engine/Director.h"
#include "platform/Mixer.h"
#include "playtest/Trial.h"
#include "playtest/bot/Builder.h"
#include "playtest/bot/Hands.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <thread>
#include <utility>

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

// What a battle asks of the sound, tick by tick.
struct Request {
    enum class Kind { Music, Silence, Effect, Stop, StopAll };
    long long tick;
    Kind kind;
    std::string path;
    int id = 0;
};

class Ear final : public Audio {
public:
    explicit Ear(const long long& tick) : m_Tick(tick) {}

    void PlayMusic(const std::string& path, bool /*loop*/) override { Hear(Request::Kind::Music, path); }
    void StopMusic() override { Hear(Request::Kind::Silence); }
    int PlayEffect(const std::string& path) override { return Hear(Request::Kind::Effect, path); }
    void StopEffect(int id) override { Hear(Request::Kind::Stop, {}, id); }
    void StopAllEffects() override { Hear(Request::Kind::StopAll); }

    std::vector<Request> heard;

private:
    int Hear(Request::Kind kind, const std::string& path = {}, int id = 0)
    {
        heard.push_back({m_Tick, kind, path, kind == Request::Kind::Effect ? ++m_LastId : id});
        return heard.back().id;
    }

    const long long& m_Tick;
    int m_LastId = 0;
};

constexpr long long kFramesPerTick = kMixRate / kTicksPerSecond;
constexpr size_t kFrameBytes = 2 * sizeof(float);

// The sound device writes into a pipe as fast as it is read, and the pipe is read a block at a time, so that the
// device then waits halfway through writing the next block. The test thus knows how many frames the mixer has mixed
// when it asks for a sound, which starts at the first frame that is not yet mixed, and plays as fast as it can.
class Recording {
public:
    Recording() : m_Folder(MakeFolder())
    {
        const fs::path pipe = m_Folder / "mix";
        EXPECT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
        // Opened before the device, which would otherwise wait for a reader.
        m_Pipe = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        fcntl(m_Pipe, F_SETPIPE_SZ, 1); // a page, the least that the system allows
        m_Holds = fcntl(m_Pipe, F_GETPIPE_SZ) / long(kFrameBytes);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", pipe.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        mixer = OpenMixer();
        fcntl(m_Pipe, F_SETFL, 0);
        const long long halfway = ((kMixBlock / 2 - m_Holds) % kMixBlock + kMixBlock) % kMixBlock;
        m_Working = mixer && Read(halfway) && Settle();
        EXPECT_TRUE(m_Working) << "the sound device plays";
    }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
    ~Recording()
    {
        // The device may be writing a block when it is closed, and would wait for a reader.
        std::thread drain([this] {
            std::array<char, 4096> rest{};
            while (read(m_Pipe, rest.data(), rest.size()) > 0) {
            }
        });
        mixer.reset();
        drain.join();
        close(m_Pipe);
        fs::remove_all(m_Folder);
    }

    // The frames that the mixer has mixed, the first of them at 0: what is asked for now starts here.
    long long Mixed() const { return std::ssize(played) / 2 + m_Holds + kMixBlock / 2; }

    // Lets the mixer mix the blocks that begin before this frame, and no more. False when the device has stopped.
    bool MixUntil(long long frame)
    {
        while (m_Working && Mixed() < frame)
            m_Working = Read(kMixBlock);
        return m_Working && (m_Working = Settle());
    }

    // Until what the mixer mixed before this frame has been read.
    bool HearUntil(long long frame) { return MixUntil(frame + m_Holds + kMixBlock); }

    // Of what was played, from frame `from` to frame `to`.
    std::vector<float> Played(long long from, long long to) const
    {
        return {played.begin() + 2 * from, played.begin() + 2 * to};
    }

    std::unique_ptr<Audio> mixer;
    std::vector<float> played; // interleaved stereo, as read

private:
    static fs::path MakeFolder()
    {
        std::string folder = (fs::temp_directory_path() / "mix-XXXXXX").string();
        return mkdtemp(folder.data());
    }

    bool Read(long long frames)
    {
        const size_t at = played.size();
        played.resize(at + 2 * frames);
        auto* bytes = reinterpret_cast<char*>(&played[at]);
        for (size_t got = 0, wanted = frames * kFrameBytes; got < wanted;) {
            const ssize_t count = read(m_Pipe, bytes + got, wanted - got);
            if (count <= 0)
                return false;
            got += count;
        }
        return true;
    }

    // Until the pipe is full, where the device waits for it.
    bool Settle() const
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (int held = 0; ioctl(m_Pipe, FIONREAD, &held) == 0 && held < m_Holds * long(kFrameBytes);)
            if (std::chrono::steady_clock::now() > giveUp)
                return false;
            else
                std::this_thread::sleep_for(std::chrono::microseconds(20));
        return true;
    }

    fs::path m_Folder;
    int m_Pipe = -1;
    long long m_Holds = 0; // frames in the full pipe
    bool m_Working = false;
};

// Hands a request to the mixer, which gives its effects ids of its own.
void Pass(const Request& request, Audio& mixer, std::map<int, int>& ids)
{
    using enum Request::Kind;
    if (request.kind == Music)
        mixer.PlayMusic(request.path, true);
    else if (request.kind == Silence)
        mixer.StopMusic();
    else if (request.kind == Effect)
        ids[request.id] = mixer.PlayEffect(request.path);
    else if (request.kind == StopAll)
        mixer.StopAllEffects();
    else if (const auto id = ids.find(request.id); id != ids.end())
        mixer.StopEffect(id->second);
}

// Plays what the battle asked for from the start of its music to its end, each request at its tick, and returns what
// the sound device was given.
std::vector<Signal> PlayThroughTheMixer(const std::vector<Request>& heard, long long end)
{
    Recording recording;
    if (!recording.mixer)
        return {};
    Audio& mixer = *recording.mixer;
    auto request = std::ranges::find(heard, Request::Kind::Music, &Request::kind);
    const long long first = request != heard.end() ? request->tick : end;
    const long long start = recording.Mixed();
    std::map<int, int> ids; // as heard, as the mixer gave them
    for (long long tick = first; tick <= end; ++tick) {
        if (!recording.MixUntil(start + (tick - first) * kFramesPerTick)) {
            ADD_FAILURE() << "the sound device stopped";
            break;
        }
        for (; request != heard.end() && request->tick == tick; ++request)
            Pass(*request, mixer, ids);
    }
    return Channels(recording.played);
}

struct Heard {
    std::vector<Request> requests;
    std::vector<Signal> played;
    std::vector<Signal> music; // what the mixer played of the music alone
};

// A battle as `play` plays it, with what it asked of the sound, and what the game's mixer played for that.
Heard PlayAndHear(Trial trial, const std::function<Bot::Diary(Driver&)>& play)
{
    long long tick = 0;
    Ear ear(tick);
    Heard heard;
    trial.play = [&](Driver& game) {
        Audio* const silent = std::exchange(GetServices().audio, &ear);
        game.afterTick = [&] { ++tick; };
        auto diary = play(game);
        game.afterTick = {};
        GetServices().audio = silent;
        // While the game runs, so that the mixer finds the sounds as it does.
        heard.played = PlayThroughTheMixer(ear.heard, tick);
        std::vector<Request> music = ear.heard;
        std::erase_if(music, [](const Request& request) { return request.kind != Request::Kind::Music; });
        heard.music = PlayThroughTheMixer(music, tick);
        return diary;
    };
    PlayTrial({.settings = {.seed = 1}}, trial);
    heard.requests = std::move(ear.heard);
    return heard;
}

// Level 52 as the bot plays it, a dozen towers firing by the end, from the battle tune to the result, as the game's
// mixer plays it.
TEST(PlayedMix, ABusyBattleIsAsLoudAsAGameShouldBe)
{
    const auto [heard, played, music] = PlayAndHear({.level = 52}, [](Driver& game) { return Bot::PlayBattle(game); });
    ASSERT_FALSE(played.empty());
    const double seconds = double(played[0].size()) / kMixRate;
    const auto effects = std::ranges::count(heard, Request::Kind::Effect, &Request::kind);
    ASSERT_GT(effects, 5 * seconds) << "the battle is busy";
    EXPECT_NEAR(IntegratedLoudness(played), -17, 1);
    EXPECT_LE(TruePeak(played), -1);
}

// Once the first wave comes, every free tile is built and each tower upgraded twice, as fast as a player's touches go.
// The bot then plays on to the result with the money that it had.
struct Burst {
    int raised = 0; // towers that stand upgraded twice after it
    double seconds = 0;

    Bot::Diary operator()(Driver& game)
    {
        constexpr double kPlenty = 1e6;
        Bot::PlayBattle(game, Bot::EPlayer::Good, [] { return Battle().GetMonsterCreater().GetCurRound() >= 1; });
        const double money = Battle().GetMoney();
        const double begun = Battle().GetRunningTime();
        Battle().AddMoney(kPlenty, true, {});
        Bot::Hands hands(game);
        std::vector<std::string> types = g_BuildTowers.Towers;
        std::erase_if(types, Tower_IsAnimal);
        for (size_t built = 0; const TilePos tile : Bot::FreeTiles()) {
            hands.Buy({.kind = Bot::Purchase::Kind::Build, .type = types[built++ % types.size()], .tile = tile});
            for (int upgrade = 0; upgrade < 2; ++upgrade)
                hands.Buy({.kind = Bot::Purchase::Kind::Upgrade, .tile = tile});
            const Tower* tower = GameScene_GetTowerByPos(Battle().GetPointByTilePos(tile));
            raised += tower && tower->GetLevel() == 3;
        }
        seconds = Battle().GetRunningTime() - begun;
        Battle().SetMoney(money);
        return Bot::PlayBattle(game);
    }
};

// The loudness of each tenth of a second in turn.
std::vector<double> LoudnessOfTenths(std::span<const Signal> channels)
{
    const std::vector<double> power = WeightedPower(channels);
    constexpr size_t kTenth = kMixRate / 10;
    std::vector<double> tenths;
    for (size_t at = 0; at + kTenth <= power.size(); at += kTenth)
        tenths.push_back(LoudnessOf(std::accumulate(&power[at], &power[at + kTenth], 0.0) / kTenth));
    return tenths;
}

// Level 54 on hard with every free tile built and upgraded twice in half a minute: the chimes of building and
// upgrading keep the battle as loud as another, and its busiest half minute, where the music is loud too, no louder
// than -15 LUFS.
TEST(PlayedMix, BuildingAndUpgradingEverywhereAtOnceStaysAsLoudAsABattle)
{
    Burst burst;
    const auto [heard, played, music] =
        PlayAndHear({.level = 54, .mode = EDupType::Hard}, [&](Driver& game) { return burst(game); });
    ASSERT_FALSE(played.empty());
    ASSERT_GE(burst.raised, 12) << "in that many seconds: " << burst.seconds;
    ASSERT_LT(burst.seconds, 40);
    EXPECT_NEAR(IntegratedLoudness(played), -17, 1);
    EXPECT_LE(LoudestStretch(played, 30), -15);
    EXPECT_LE(TruePeak(played), -1);
}

// Each shot as the mixer plays it, its loudest tenth of a second, against the battle tune's median tenth.
TEST(PlayedMix, EveryShotIsHeardWithinSixDecibelsOfTheMusic)
{
    Recording recording;
    ASSERT_NE(recording.mixer, nullptr);
    const auto play = [&](const std::function<void(Audio&)>& start, double seconds) {
        const long long from = recording.Mixed();
        start(*recording.mixer);
        recording.HearUntil(from + std::llround(seconds * kMixRate));
        return Channels(recording.Played(from, from + std::llround(seconds * kMixRate)));
    };
    std::vector<double> tenths =
        LoudnessOfTenths(play([](Audio& mixer) { mixer.PlayMusic((kSounds / "fight.ogg").string(), true); }, 60));
    recording.mixer->StopMusic();
    std::ranges::nth_element(tenths, tenths.begin() + std::ssize(tenths) / 2);
    const double music = tenths[tenths.size() / 2];
    for (const auto& entry : fs::directory_iterator(kSounds)) {
        if (!entry.path().filename().string().starts_with("shot_"))
            continue;
        const auto shot = play([&](Audio& mixer) { mixer.PlayEffect(entry.path().string()); }, 0.5);
        EXPECT_NEAR(LoudestStretch(shot, 0.1), music, 6) << entry.path().filename();
    }
}

// Copies of one effect that start within 40 ms are heard as one, only louder; further apart, as two.
TEST(Mixer, HearsCopiesOfAnEffectThatStartAnEchoApartAsOne)
{
    const std::string shot = (kSounds / "shot_huochai.wav").string();
    constexpr long long kSpan = kMixRate / 2;
    Recording recording;
    ASSERT_NE(recording.mixer, nullptr);
    // The effect, and again that many frames later if asked, from the first on.
    const auto play = [&](std::optional<long long> gap) {
        const long long from = recording.Mixed();
        recording.mixer->PlayEffect(shot);
        if (gap) {
            recording.MixUntil(from + *gap);
            recording.mixer->PlayEffect(shot);
        }
        recording.HearUntil(from + kSpan);
        return recording.Played(from, from + kSpan);
    };
    const std::vector<float> once = play(std::nullopt);
    const struct {
        const char* when;
        long long gap;
        int copies;
    } kCases[] = {{"at once", 0, 1},
                  {"a block later, 23 ms", kMixBlock, 1},
                  {"two blocks later, 46 ms", 2 * kMixBlock, 2},
                  {"a tenth of a second later", kMixRate / 10, 2}};
    for (const auto& [when, gap, copies] : kCases) {
        const std::vector<float> twice = play(gap);
        double more = 0;
        double single = 0;
        for (size_t i = 0; i < once.size(); ++i) {
            more += (twice[i] - once[i]) * (twice[i] - once[i]);
            single += once[i] * once[i];
        }
        ASSERT_GT(single, 0);
        EXPECT_EQ(std::lround(1 + more / single), copies) << when;
    }
}

// In a burst of one effect each copy after the first plays quieter than the one before, down to a floor, and a copy
// after a pause plays at full level again.
TEST(Mixer, PlaysTheLaterCopiesOfABurstQuieter)
{
    const std::string shot = (kSounds / "shot_huochai.wav").string();
    constexpr long long kGap = 2 * kMixBlock;   // 46 ms, past the echo
    constexpr long long kLength = kMixRate / 5; // of the shot as played, with its ring
    constexpr long long kPause = kMixRate;
    Recording recording;
    ASSERT_NE(recording.mixer, nullptr);
    // The shot alone, a burst of six, and the shot again after a pause.
    std::vector<long long> offsets = {0};
    for (int copy = 0; copy < 6; ++copy)
        offsets.push_back(kPause + copy * kGap);
    offsets.push_back(offsets.back() + kPause);
    const long long from = recording.Mixed();
    std::vector<long long> starts;
    for (const long long offset : offsets) {
        recording.MixUntil(from + offset);
        starts.push_back(recording.Mixed());
        recording.mixer->PlayEffect(shot);
    }
    recording.HearUntil(starts.back() + kLength);
    // Each copy's gain in decibels against the shot alone: what was played from its start to the next copy's, less
    // the copies before it, which the mixer adds in, against the same stretch of the shot alone.
    const std::vector<float> alone = recording.Played(starts[0], starts[0] + kLength);
    std::vector<double> gains = {1};
    std::vector<double> decibels;
    for (size_t copy = 1; copy < starts.size(); ++copy) {
        std::vector<float> own = recording.Played(starts[copy], starts[copy] + kGap);
        for (size_t before = 0; before < copy; ++before)
            for (long long i = 0, shift = 2 * (starts[copy] - starts[before]); i < 2 * kGap; ++i)
                own[i] -= float(gains[before] * (shift + i < 2 * kLength ? alone[shift + i] : 0));
        const auto dot = [&](const std::vector<float>& a) {
            return std::inner_product(a.begin(), a.end(), alone.begin(), 0.0);
        };
        gains.push_back(dot(own) / dot({alone.begin(), alone.begin() + 2 * kGap}));
        decibels.push_back(20 * std::log10(gains.back()));
    }
    const std::span burst(decibels.begin(), 6);
    EXPECT_NEAR(burst[0], 0, 0.1) << "the first of a burst plays at full level";
    EXPECT_LT(burst[1], -1) << "the second plays quieter";
    for (size_t copy = 1; copy < burst.size(); ++copy)
        EXPECT_LT(burst[copy], burst[copy - 1] + 0.1) << "no copy is louder than the one before, copy " << copy + 1;
    EXPECT_LT(burst.back(), -4) << "the more copies, the quieter";
    EXPECT_GT(std::ranges::min(burst), -7) << "down to a floor";
    EXPECT_NEAR(decibels.back(), 0, 0.1) << "after a pause, at full level again";
}

// A tune that stops fades out over a tenth of a second at most, rather than ending in one step.
TEST(Mixer, FadesTheMusicOutWhenItStops)
{
    const std::string tune = (kSounds / "fight.ogg").string();
    constexpr long long kPlayed = kMixRate;
    constexpr long long kAfter = kMixRate / 4;
    constexpr long long kWindow = kMixRate / 100;
    Recording recording;
    ASSERT_NE(recording.mixer, nullptr);
    // The tune from its start for a while after it is stopped or not, and where it was stopped.
    const auto play = [&](bool stop) {
        const long long from = recording.Mixed();
        recording.mixer->PlayMusic(tune, true);
        recording.MixUntil(from + kPlayed);
        const long long stopped = recording.Mixed() - from;
        if (stop)
            recording.mixer->StopMusic();
        recording.HearUntil(from + stopped + kAfter);
        return std::pair{recording.Played(from + stopped, from + stopped + kAfter), stopped};
    };
    const auto [faded, stoppedAt] = play(true);
    const auto [steady, notStoppedAt] = play(false);
    ASSERT_EQ(stoppedAt, notStoppedAt);
    const auto rms = [](const std::vector<float>& frames, long long from) {
        double sum = 0;
        for (long long i = 2 * from; i < 2 * (from + kWindow); ++i)
            sum += frames[i] * frames[i];
        return std::sqrt(sum / (2 * kWindow));
    };
    std::vector<double> share; // of the steady tune, every 10 ms from the stop on
    for (long long at = MixLimiter::kLatency; at + kWindow <= kAfter; at += kWindow)
        share.push_back(rms(faded, at) / rms(steady, at));
    EXPECT_GT(share[0], 0.5) << "it goes on sounding at first";
    for (size_t i = 1; i < share.size(); ++i)
        EXPECT_LT(share[i - 1] - share[i], 0.4) << "it falls away in small steps, at " << 10 * i << " ms";
    const auto silent = std::ranges::find(share, 0.0) - share.begin();
    EXPECT_GE(silent, 5) << "it falls silent after 50 ms";
    EXPECT_LE(silent, 10) << "and by 100 ms";
    EXPECT_TRUE(std::all_of(share.begin() + silent, share.end(), [](double part) { return part == 0; }));
}

} // namespace
} // namespace hg::baker
