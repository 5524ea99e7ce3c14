// Music is kept compressed, as Ogg Vorbis, which the game's mixer plays.
#pragma once

#include "baker/Job.h"
#include "baker/sound/Signal.h"

#include <span>

namespace hg::baker {

Bytes EncodeVorbis(std::span<const Signal> channels, int rate);
// Each channel's samples; throws on a file that is not Ogg Vorbis.
std::vector<Signal> DecodeVorbis(const Bytes& file);

} // namespace hg::baker
