// The machine's wall clock, and one that moves only when it is told to.
#pragma once

#include "engine/Services.h"

namespace hg {

class SystemClock : public WallClock {
public:
    double Now() override;
    Date LocalDate(std::int64_t epoch) override;
};

// Its dates are still those of the machine's time zone.
class VirtualClock : public SystemClock {
public:
    // A Sunday in June 2025, at 06:00 UTC.
    static constexpr std::int64_t kDefaultEpoch = 1'749'967'200;

    double Now() override;
    void Set(double epoch);
    void Tick() { ++m_Ticks; }

private:
    double m_Epoch = kDefaultEpoch;
    // Counted, because adding up sixtieths of a second would drift.
    std::int64_t m_Ticks = 0;
};

} // namespace hg
