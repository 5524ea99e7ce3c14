#include "platform/Mixer.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "platform/Sdl.h"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <numbers>
#include <unordered_map>

namespace hg {
namespace {

constexpr std::string_view kDesktopSounds = "sound/win32/";
constexpr std::string_view kBakedKinds[] = {".wav", ".ogg"};
constexpr int kVoices = 24;
static_assert(kFullVolume == MIX_MAX_VOLUME);
constexpr double kCeiling = -1.5;
constexpr double kRecoverySeconds = 0.08;
constexpr int kOversampling = 4;

constexpr size_t kTapCount = size_t{2} * MixLimiter::kReach;

using Taps = std::array<std::array<double, kTapCount>, kOversampling>;

// Windowed sinc filters for the points between two frames; the first phase is the frame itself.
Taps MakeTaps()
{
    constexpr int kReach = MixLimiter::kReach;
    Taps taps{};
    for (int phase = 1; phase < kOversampling; ++phase) {
        double sum = 0;
        for (int k = 0; k < 2 * kReach; ++k) {
            const double t = k - kReach + 1 - 1.0 * phase / kOversampling;
            taps[phase][k] = std::sin(std::numbers::pi * t) / (std::numbers::pi * t) *
                             (1 + std::cos(std::numbers::pi * t / kReach)) / 2;
            sum += taps[phase][k];
        }
        for (double& tap : taps[phase])
            tap /= sum;
    }
    return taps;
}

const Taps kTaps = MakeTaps();
const double kLimit = std::pow(10, kCeiling / 20);
const double kRecovery = 1 - std::exp(-1 / (kRecoverySeconds * kMixRate));
// Copies of one effect that start closer together than this are heard as one, only louder.
constexpr long long kEchoFrames = kMixRate * 40 / 1000;
// A copy of an effect that starts soon after others of it plays quieter, a step for each copy started within this
// time, down to a floor: many towers of one kind firing at once would otherwise sum far louder than the battle, while
// a shot alone, or the first of a burst, keeps its level. The time is shorter than a tower waits between its shots,
// so that a tower firing on its own keeps its level too.
constexpr long long kRepeatFrames = kMixRate / 5;
constexpr double kRepeatStepDecibels = 2;
constexpr double kRepeatFloorDecibels = -6;

int RepeatVolume(size_t recentCopies)
{
    const double decibels = std::max(kRepeatFloorDecibels, -kRepeatStepDecibels * double(recentCopies));
    return int(std::lround(kEffectVolume * std::pow(10, decibels / 20)));
}

// Long enough not to click, short enough that a result's jingle follows at once.
constexpr int kMusicFadeMilliseconds = 75;

class Mixer : public Audio {
public:
    ~Mixer() override
    {
        if (!m_IsOpen)
            return;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_SetPostMix(nullptr, nullptr);
        m_Music.reset();
        m_Effects.clear();
        Mix_CloseAudio();
    }

    bool Open()
    {
        // In floating point the sum may pass full scale; the limiter brings it back. SDL converts it for the device.
        m_IsOpen =
            m_Subsystem.IsRunning() && Mix_OpenAudioDevice(kMixRate, AUDIO_F32SYS, 2, kMixBlock, nullptr, 0) == 0;
        if (m_IsOpen) {
            Mix_AllocateChannels(kVoices);
            Mix_Volume(-1, kEffectVolume);
            Mix_VolumeMusic(kMusicVolume);
            Mix_SetPostMix(AfterMixing, this);
        }
        return m_IsOpen;
    }

    void PlayMusic(const std::string& path, bool loop) override
    {
        // A tune that still fades out gives way at once; the library would otherwise wait for it.
        Mix_HaltMusic();
        m_Music.reset(Mix_LoadMUS(FindSound(path).value_or(path).c_str()));
        if (m_Music)
            Mix_PlayMusic(m_Music.get(), loop ? -1 : 1);
        else
            Log::Error("{}: {}", path, Mix_GetError());
    }

    // The tune fades out rather than ending in one step, and is freed when the next one starts.
    void StopMusic() override { Mix_FadeOutMusic(kMusicFadeMilliseconds); }

    int PlayEffect(const std::string& path) override
    {
        Effect& effect = EffectAt(path);
        // An effect starts with the next block, so the frames mixed so far tell when; the wall clock would not,
        // where the device takes its blocks faster or slower than they play.
        const long long now = m_MixedFrames;
        const int id = ++m_LastId;
        if (effect.samples && now >= effect.nextStart) {
            effect.nextStart = now + kEchoFrames;
            std::erase_if(effect.recentStarts, [&](long long start) { return now - start >= kRepeatFrames; });
            const int voice = FreeVoice();
            Mix_Volume(voice, RepeatVolume(effect.recentStarts.size()));
            effect.recentStarts.push_back(now);
            Mix_PlayChannel(voice, effect.samples.get(), 0);
            m_IdOfVoice[voice] = id;
        }
        return id;
    }

    void StopAllEffects() override { Mix_HaltChannel(-1); }

    void StopEffect(int id) override
    {
        for (int voice = 0; voice < kVoices; ++voice)
            if (m_IdOfVoice[voice] == id)
                Mix_HaltChannel(voice);
    }

private:
    struct Effect {
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, Mix_FreeChunk};
        long long nextStart = 0;             // in frames mixed
        std::vector<long long> recentStarts; // within the repeat time, in frames mixed
    };

    Effect& EffectAt(const std::string& path)
    {
        const auto [entry, isNew] = m_Effects.try_emplace(path);
        if (isNew) {
            entry->second.samples.reset(Mix_LoadWAV(FindSound(path).value_or(path).c_str()));
            if (!entry->second.samples)
                Log::Error("{}: {}", path, Mix_GetError());
        }
        return entry->second;
    }

    static void AfterMixing(void* mixer, Uint8* stream, int bytes)
    {
        auto& self = *static_cast<Mixer*>(mixer);
        const std::span frames(reinterpret_cast<float*>(stream), bytes / sizeof(float));
        self.m_Limiter.Process(frames);
        self.m_MixedFrames += static_cast<long long>(frames.size() / 2);
    }

    // With every voice busy, the oldest effect gives way.
    int FreeVoice() const
    {
        const int idle = Mix_GroupAvailable(-1);
        return idle >= 0 ? idle : int(std::ranges::min_element(m_IdOfVoice) - m_IdOfVoice.begin());
    }

    SdlSubsystem m_Subsystem{SDL_INIT_AUDIO};
    bool m_IsOpen = false;
    MixLimiter m_Limiter;
    std::atomic<long long> m_MixedFrames = 0; // counted on the device's thread
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> m_Music{nullptr, Mix_FreeMusic};
    std::unordered_map<std::string, Effect> m_Effects;
    std::array<int, kVoices> m_IdOfVoice{};
    int m_LastId = 0;
};

// The sound system's own libraries write their probing to the terminal; what matters of it reaches our log.
class QuietTerminal {
public:
    QuietTerminal() : m_Saved(dup(STDERR_FILENO))
    {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_Saved >= 0 && nowhere >= 0)
            dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0)
            close(nowhere);
    }
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;
    ~QuietTerminal()
    {
        if (m_Saved < 0)
            return;
        dup2(m_Saved, STDERR_FILENO);
        close(m_Saved);
    }

private:
    int m_Saved;
};

} // namespace

void MixLimiter::Process(std::span<float> frames)
{
    constexpr long long kMask = kRing - 1;
    for (size_t i = 0; i + 1 < frames.size(); i += 2) {
        const long long now = m_Frame++;
        m_Input[now & kMask] = {frames[i], frames[i + 1]};
        // The least gain needed from the frame that leaves now to the end of the lookahead, recovering slowly, then
        // averaged over the lookahead: it begins to fall before a peak and is low enough when the peak comes.
        const long long peak = now - kReach;
        const double need = GainNeededAt(peak);
        while (m_End > m_First && m_Lowest[(m_End - 1) & kMask].gain >= need)
            --m_End;
        m_Lowest[m_End++ & kMask] = {peak, need};
        const long long leaving = peak - kLookahead;
        while (m_Lowest[m_First & kMask].frame < leaving)
            ++m_First;
        m_Recovering = std::min(m_Lowest[m_First & kMask].gain, m_Recovering + (1 - m_Recovering) * kRecovery);
        double& oldest = m_Recent[now % kLookahead];
        m_Sum += m_Recovering - oldest;
        oldest = m_Recovering;
        const double gain = std::min(1.0, m_Sum / kLookahead);
        const auto& [left, right] = m_Input[leaving & kMask];
        frames[i] = left * gain;
        frames[i + 1] = right * gain;
    }
}

double MixLimiter::GainNeededAt(long long frame) const
{
    double peak = 0;
    for (int channel = 0; channel < 2; ++channel) {
        peak = std::max<double>(peak, std::abs(m_Input[frame & (kRing - 1)][channel]));
        for (int phase = 1; phase < kOversampling; ++phase) {
            double sum = 0;
            for (int k = 0; k < 2 * kReach; ++k)
                sum += kTaps[phase][k] * m_Input[(frame + k - kReach + 1) & (kRing - 1)][channel];
            peak = std::max(peak, std::abs(sum));
        }
    }
    return peak > kLimit ? kLimit / peak : 1;
}

std::vector<float> LoadForMixing(const std::string& file)
{
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_F32SYS || channels != 2)
        return {};
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    if (!chunk)
        return {};
    const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
    return {samples, samples + chunk->alen / sizeof(float)};
}

void AddToMix(std::span<float> mix, std::span<const float> sound, int volume)
{
    SDL_MixAudioFormat(reinterpret_cast<Uint8*>(mix.data()), reinterpret_cast<const Uint8*>(sound.data()), AUDIO_F32SYS,
                       std::min(mix.size(), sound.size()) * sizeof(float), volume);
}

std::optional<std::string> FindSound(std::string_view path)
{
    if (auto file = Resources::Resolve(path))
        return file;
    const std::string_view name = path.substr(path.rfind('/') + 1);
    for (const std::string_view kind : kBakedKinds)
        if (auto file = Resources::Resolve(fmt::format("{}{}{}", kDesktopSounds, name.substr(0, name.find('.')), kind)))
            return file;
    return std::nullopt;
}

std::unique_ptr<Audio> OpenMixer()
{
    bool isOpen = false;
    std::unique_ptr<Mixer> mixer;
    {
        const QuietTerminal quiet;
        mixer = std::make_unique<Mixer>();
        isOpen = mixer->Open();
    }
    if (isOpen)
        return mixer;
    // A machine without sound plays on; the log file says why it is silent.
    Log::Info("no sound device, so the game is silent: {}", SDL_GetError());
    return nullptr;
}

} // namespace hg
