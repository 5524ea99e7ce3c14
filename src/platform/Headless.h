// The engine's services for a run with no window and no sound: the real disk, font and resources, on a virtual clock.
#pragma once

#include "platform/Clocks.h"
#include "platform/DiskFiles.h"
#include "platform/Font.h"

namespace hg {

// The engine uses them for as long as this lives.
struct Headless {
    // The folder, if one is given, is searched before the game's own resources.
    explicit Headless(const std::string& extraResources = {});
    Headless(const Headless&) = delete;
    Headless& operator=(const Headless&) = delete;
    ~Headless();

    // One frame, with the clock moved on by as much.
    void Tick();

    DiskFiles files{DiskFiles::Sync::No};
    Font font;
    VirtualClock clock;
};

} // namespace hg
