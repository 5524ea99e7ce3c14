// Decides how many fixed ticks each drawn frame gets.
#pragma once

#include "engine/Director.h"

#include <algorithm>

namespace hg {

class Pacer {
public:
    // After a longer stall the game loses the time instead of racing to catch up.
    static constexpr int kMostTicksPerFrame = 5;

    // How many ticks are due now that `seconds` more have passed.
    int Advance(double seconds)
    {
        // A display of about 60 Hz sets the pace itself; otherwise its jitter would skip and double ticks.
        const bool inStep = std::abs(seconds - kTickSeconds) < kTickSeconds * kJitter;
        m_Owed = std::min(m_Owed + (inStep ? 1 : seconds / kTickSeconds), double(kMostTicksPerFrame));
        const int due = int(m_Owed);
        m_Owed -= due;
        return due;
    }

    double SecondsToNextTick() const { return (1 - m_Owed) * kTickSeconds; }

private:
    static constexpr double kJitter = 0.02;
    double m_Owed = 0;
};

} // namespace hg
