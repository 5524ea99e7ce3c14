// Named lists of sounds, and the heroes' voices.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace hg {

struct SoundTable {
    // The list of that key; empty for an unknown key.
    std::span<const char* const> operator[](std::string_view key) const;
};

// As in Util_PlayRandomSound(gSoundTable["MonstorDie"]).
inline constexpr SoundTable gSoundTable;

// Plays the voice of a tower type, or of the hero in use, and cuts off the voice before it.
void PlayBearSound(const std::string& towerType);
void PlayBearSound();

} // namespace hg
