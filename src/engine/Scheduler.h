// Timers that belong to no node. What should end with a node is better made an action of that node.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace hg {

// Sums of sixtieths fall a hair short of round numbers; a span counts as over when no more than this is left.
inline constexpr double kTimeSlack = 1e-7;

// Whether a timer stands still while the scheduler is paused.
enum class Pausable { No, Yes };

// Refers to a timer; letting go of it does not stop the timer.
class Timer {
public:
    // Safe on a timer that is over or was never started, and from inside its own callback.
    void Cancel();
    bool IsRunning() const;

private:
    friend class Scheduler;
    struct State;
    std::weak_ptr<State> m_State;
};

class Scheduler {
public:
    // The callback gets the seconds since its last call. An interval of 0 means every tick.
    Timer Every(double interval, Pausable pausable, std::function<void(double)> callback);
    Timer Every(double interval, Pausable pausable, std::function<void()> callback);
    Timer After(double delay, Pausable pausable, std::function<void()> callback);

    void SchedulerSetPause(bool paused) { m_Paused = paused; }
    bool IsPaused() const { return m_Paused; }
    std::size_t RunningCount() const;

    // Timers are served in the order in which they were made.
    void Advance(double seconds);
    void Clear();

private:
    Timer Start(Timer::State state);

    std::vector<std::shared_ptr<Timer::State>> m_Timers;
    bool m_Paused = false;
};

// The game's timers, which the director advances with every tick.
inline constinit Scheduler g_Scheduler;

} // namespace hg
