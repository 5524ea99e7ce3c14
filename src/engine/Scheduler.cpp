#include "engine/Scheduler.h"

#include <algorithm>

namespace hg {

struct Timer::State {
    std::function<void(double)> callback;
    double interval = 0;
    Pausable pausable = Pausable::No;
    bool repeats = false;
    bool over = false;
    // Carries what is left over, so that intervals which are no whole number of ticks do not drift.
    double waited = 0;
    double sinceLastCall = 0;

    void Advance(double seconds)
    {
        waited += seconds;
        sinceLastCall += seconds;
        if (waited < interval - kTimeSlack)
            return;
        waited = std::min(waited - interval, seconds);
        over = !repeats;
        const double elapsed = sinceLastCall;
        sinceLastCall = 0;
        callback(elapsed);
    }
};

void Timer::Cancel()
{
    if (const auto state = m_State.lock())
        state->over = true;
}

bool Timer::IsRunning() const
{
    const auto state = m_State.lock();
    return state && !state->over;
}

Timer Scheduler::Start(Timer::State state)
{
    Timer timer;
    timer.m_State = m_Timers.emplace_back(std::make_shared<Timer::State>(std::move(state)));
    return timer;
}

Timer Scheduler::Every(double interval, Pausable pausable, std::function<void(double)> callback)
{
    return Start({.callback = std::move(callback), .interval = interval, .pausable = pausable, .repeats = true});
}

Timer Scheduler::Every(double interval, Pausable pausable, std::function<void()> callback)
{
    return Every(interval, pausable, [callback = std::move(callback)](double) { callback(); });
}

Timer Scheduler::After(double delay, Pausable pausable, std::function<void()> callback)
{
    return Start({.callback = [callback = std::move(callback)](double) { callback(); },
                  .interval = delay,
                  .pausable = pausable});
}

std::size_t Scheduler::RunningCount() const
{
    return static_cast<std::size_t>(std::ranges::count(m_Timers, false, &Timer::State::over));
}

// By index, because a callback may start further timers; those begin with the next tick.
void Scheduler::Advance(double seconds)
{
    // NOLINTNEXTLINE(modernize-loop-convert): a timer may start others, which begin with the next tick.
    for (std::size_t i = 0, count = m_Timers.size(); i < count; ++i) {
        Timer::State& timer = *m_Timers[i];
        if (!timer.over && !(m_Paused && timer.pausable == Pausable::Yes))
            timer.Advance(seconds);
    }
    std::erase_if(m_Timers, [](const auto& timer) { return timer->over; });
}

void Scheduler::Clear()
{
    m_Timers.clear();
    m_Paused = false;
}

} // namespace hg
