/*
 * Reads the system's time and splits it into local dates, while the virtual clock works out its
 * time from a start and a count of ticks.
 */
#include "platform/Clocks.h"

#include "engine/Director.h"

#include <chrono>
#include <ctime>

namespace hg {

double SystemClock::Now()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

Date SystemClock::LocalDate(std::int64_t epoch)
{
    const std::time_t time = epoch;
    std::tm local{};
    // A time that cannot be converted gives a default Date.
    if (!localtime_r(&time, &local))
        return {};
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

double VirtualClock::Now()
{
    return m_Epoch + double(m_Ticks) / kTicksPerSecond;
}

void VirtualClock::Set(double epoch)
{
    m_Epoch = epoch;
    m_Ticks = 0;
}

} // namespace hg
