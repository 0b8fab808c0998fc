#pragma once

#include "Platform/Core/DisposeBag.h"

#include <map>
#include <optional>

namespace Platform {

/// The app's one clock, and the timers that run on it in each frame's timer phase.
class Scheduler {
public:
    ~Scheduler();

    /// Seconds since start-up, as of this frame.
    double now() const { return now_; }

    Subscription After(Owner owner, double seconds, std::function<void()> action);

    /// Runs the action in the next frame, hence after whatever is destroyed in this one has gone.
    Subscription NextFrame(Owner owner, std::function<void()> action) { return After(owner, 0, std::move(action)); }

    void BeginFrame(double now);
    void RunDueTimers();
    void CancelAll();
    std::optional<double> nextDueTime() const;

private:
    class Timer;

    double now_ = 0;
    std::uint64_t frame_ = 0;
    std::multimap<double, std::shared_ptr<Timer>> timers_;
};

} // namespace Platform
