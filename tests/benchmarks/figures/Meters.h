// Readings of this process's time and memory.
#pragma once

#include <unistd.h>

#include <ctime>
#include <fstream>

namespace hg::Figures {

inline double Milliseconds(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

// Alike in all processes.
inline double WallMilliseconds()
{
    return Milliseconds(CLOCK_MONOTONIC);
}

// Of all threads together.
inline double ProcessorMilliseconds()
{
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

inline double ThreadMilliseconds()
{
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

inline double ResidentMebibytes()
{
    double pages = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * getpagesize() / (1 << 20);
}

} // namespace hg::Figures
