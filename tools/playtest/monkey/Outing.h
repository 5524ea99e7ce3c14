// One outing of the monkey: a device and a save, drawn from a seed, and the steps that it takes there.
#pragma once

#include "engine/Json.h"
#include "playtest/Driver.h"

namespace hg::Monkey {

enum class ESaveAge { New, Middle, Late };

struct Outing {
    // What the options already fix, such as a save or a phone, stays.
    Outing(PlaytestOptions given, std::uint64_t seed);

    Json Describe() const;
    // Starts the game and gives it the progress of the save's age.
    bool GrowSave() const;

    PlaytestOptions options;
    std::uint64_t seed;
    ESaveAge age = ESaveAge::New;
    std::string channel;
    bool hasFestival = false;
};

} // namespace hg::Monkey
