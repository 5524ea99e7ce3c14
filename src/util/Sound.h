// Music and sound effects, played by file name and subject to the player's two switches.
#pragma once

#include "Enum.h"

#include <optional>
#include <span>
#include <string>

namespace hg {

inline std::string g_CurMusic; // the music last started; empty for none

// The running platform's file for a sound's name; nothing for an empty name.
std::optional<std::string> Util_GetPlatformSoundPath(const std::string& name);

// Asking for the music that already plays does not restart it.
void Util_PlayMusic(const std::string& name, bool loop = true);
void Util_StopMusic();

// A stoppable effect takes the voice slot, where the next voice cuts it off.
void Util_PlaySoundEffect(const std::string& name, bool stoppable = false);
void Util_PlayRandomSound(std::span<const char* const> names, bool stoppable = false);
void Util_PlayChannelSoundEffect(const std::string& name, ESound channel);
void Util_StopVoice();
void Util_StopAllEffects();

// The switches are saved. Turning the music on starts the menu music.
void SetEnableMusic(bool on);
void SetEnableSoundEffect(bool on);

} // namespace hg
