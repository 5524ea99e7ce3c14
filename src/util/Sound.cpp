/*
 * Plays music and effects through the audio service, as far as the player's switches in Record
 * allow. Names are first turned into the platform's own path, and an empty name plays nothing.
 * Music is tracked by name in g_CurMusic, effects by the ids that the service returned: one slot
 * for the voice and one for each ESound channel.
 */
#include "util/Sound.h"

#include "Globals.h"
#include "Record.h"
#include "engine/Random.h"
#include "engine/Services.h"
#include "util/Channel.h"

#include <map>

namespace hg {
namespace {

std::optional<int> g_StopChannelId; // the voice slot
std::map<ESound, std::optional<int>> g_SndChannelId;

// The file of an effect that should sound now.
std::optional<std::string> AudibleEffect(const std::string& name)
{
    // A returned path also promises that the audio service exists, so the callers use it without a
    // check of their own.
    if (!GetServices().audio || !Record::GetInstance().GetEnableSoundEffect())
        return std::nullopt;
    return Util_GetPlatformSoundPath(name);
}

void StopEffect(std::optional<int> id)
{
    if (id && GetServices().audio)
        GetServices().audio->StopEffect(*id);
}

} // namespace

std::optional<std::string> Util_GetPlatformSoundPath(const std::string& name)
{
    if (name.empty())
        return std::nullopt;
    // On Apple and Android the extension is replaced: "a.wav" becomes "a.caf" or "a.ogg". The
    // desktop keeps a given extension and adds ".wav" only where there is none.
    const std::string base = name.substr(0, name.find('.'));
    switch (Util_GetPlatform()) {
    case EPlatformKind::Apple:
        return "res/sound/ios/" + base + ".caf";
    case EPlatformKind::Android:
        return "res/sound/android/" + base + ".ogg";
    default:
        return "res/sound/win32/" + (name == base ? base + ".wav" : name);
    }
}

void Util_PlayMusic(const std::string& name, bool loop)
{
    const auto path = Util_GetPlatformSoundPath(name);
    // Asking for the music that is already current leaves it running instead of starting it over.
    if (!path || name == g_CurMusic || !Record::GetInstance().GetEnableMusic())
        return;
    g_CurMusic = name;
    if (Audio* audio = GetServices().audio)
        audio->PlayMusic(*path, loop);
}

void Util_StopMusic()
{
    // Without this, Util_PlayMusic would take the stopped piece for the current one and refuse to
    // start it again.
    g_CurMusic.clear();
    if (Audio* audio = GetServices().audio)
        audio->StopMusic();
}

void Util_PlaySoundEffect(const std::string& name, bool stoppable)
{
    const auto path = AudibleEffect(name);
    if (!path)
        return;
    const int id = GetServices().audio->PlayEffect(*path);
    // The slot holds the latest stoppable effect only; an earlier one can no longer be stopped
    // through Util_StopVoice.
    if (stoppable)
        g_StopChannelId = id;
}

void Util_PlayRandomSound(std::span<const char* const> names, bool stoppable)
{
    // Drawn even with the sound off, so that the switch cannot change the course of a battle.
    if (!names.empty())
        Util_PlaySoundEffect(Random::Pick(names), stoppable);
}

void Util_PlayChannelSoundEffect(const std::string& name, ESound channel)
{
    const auto path = AudibleEffect(name);
    if (!path)
        return;
    // One channel sounds one effect at a time. On a channel's first use the map supplies an empty
    // id, which StopEffect ignores.
    StopEffect(g_SndChannelId[channel]);
    g_SndChannelId[channel] = GetServices().audio->PlayEffect(*path);
}

void Util_StopVoice()
{
    StopEffect(g_StopChannelId);
}

void Util_StopAllEffects()
{
    if (auto* audio = GetServices().audio)
        audio->StopAllEffects();
}

void SetEnableMusic(bool on)
{
    Record& record = Record::GetInstance();
    if (on == record.GetEnableMusic())
        return;
    // The switch is stored before the music starts, because Util_PlayMusic reads it and would
    // otherwise stay silent.
    record.SetEnableMusic(on);
    if (on)
        Util_PlayMusic(g_BgMusic);
    else
        Util_StopMusic();
}

void SetEnableSoundEffect(bool on)
{
    Record& record = Record::GetInstance();
    if (on != record.GetEnableSoundEffect())
        record.SetEnableSoundEffect(on);
}

} // namespace hg
