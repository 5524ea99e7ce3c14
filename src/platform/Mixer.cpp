#include "platform/Mixer.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "platform/Sdl.h"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <unordered_map>

namespace hg {
namespace {

constexpr std::string_view kDesktopSounds = "sound/win32/";
constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 24;
// A busy battle sounds many effects at once, and their sum must not clip.
constexpr int kEffectVolume = MIX_MAX_VOLUME * 5 / 8;
constexpr int kMusicVolume = MIX_MAX_VOLUME * 5 / 8;
// Copies of one effect that start closer together than this are heard as one, only louder.
constexpr Uint64 kEchoMilliseconds = 40;

class Mixer : public Audio {
public:
    ~Mixer() override
    {
        if (!m_IsOpen)
            return;
        Mix_HaltChannel(-1);
        m_Music.reset();
        m_Effects.clear();
        Mix_CloseAudio();
    }

    bool Open()
    {
        m_IsOpen = m_Subsystem.IsRunning() && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
        if (m_IsOpen) {
            Mix_AllocateChannels(kVoices);
            Mix_Volume(-1, kEffectVolume);
            Mix_VolumeMusic(kMusicVolume);
        }
        return m_IsOpen;
    }

    void PlayMusic(const std::string& path, bool loop) override
    {
        m_Music.reset(Mix_LoadMUS(FindSound(path).value_or(path).c_str()));
        if (m_Music)
            Mix_PlayMusic(m_Music.get(), loop ? -1 : 1);
        else
            Log::Error("{}: {}", path, Mix_GetError());
    }

    void StopMusic() override { m_Music.reset(); }

    int PlayEffect(const std::string& path) override
    {
        Effect& effect = EffectAt(path);
        const Uint64 now = SDL_GetTicks64();
        const int id = ++m_LastId;
        if (effect.samples && now >= effect.nextStart) {
            effect.nextStart = now + kEchoMilliseconds;
            const int voice = FreeVoice();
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
        Uint64 nextStart = 0;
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

    // With every voice busy, the oldest effect gives way.
    int FreeVoice() const
    {
        const int idle = Mix_GroupAvailable(-1);
        return idle >= 0 ? idle : int(std::ranges::min_element(m_IdOfVoice) - m_IdOfVoice.begin());
    }

    SdlSubsystem m_Subsystem{SDL_INIT_AUDIO};
    bool m_IsOpen = false;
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

std::optional<std::string> FindSound(std::string_view path)
{
    if (auto file = Resources::Resolve(path))
        return file;
    const std::string_view name = path.substr(path.rfind('/') + 1);
    return Resources::Resolve(fmt::format("{}{}.wav", kDesktopSounds, name.substr(0, name.find('.'))));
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
