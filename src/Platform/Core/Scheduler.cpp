/*
 * Keeps one-shot timers sorted by due time and runs them against a clock that moves only in
 * `BeginFrame`. Call that before `RunDueTimers` in each frame, since the frame count it raises is
 * what lets newer timers fire.
 */
#include "Platform/Core/Scheduler.h"

#include "Platform/Core/Log.h"

#include <algorithm>

namespace Platform {

namespace {
/// Frame times are sums of inexact sixtieths; a timer must not slip a frame for that.
constexpr double tolerance = 1e-6;
} // namespace

class Scheduler::Timer final : public Disposable {
public:
    Timer(Scheduler& scheduler, std::function<void()> action)
        : scheduler_(scheduler), action_(std::move(action)), startFrame_(scheduler.frame_) {}

    void FireUnlessNew() {
        // A timer set in frame 7 with no delay is due at once but waits for frame 8, so an action
        // that reschedules itself cannot loop within a frame.
        if (!isDisposed() && startFrame_ != scheduler_.frame_) {
            // Taken out first because `Dispose` clears `action_`.
            const auto action = std::move(action_);
            Dispose();
            RunGuarded(action);
        }
    }

    decltype(timers_)::iterator position;

private:
    void OnDispose() override {
        scheduler_.timers_.erase(position);
        action_ = nullptr;
    }

    Scheduler& scheduler_;
    std::function<void()> action_;
    std::uint64_t startFrame_;
};

Scheduler::~Scheduler() {
    // Timers refer back to the scheduler, so none may stay active after it.
    CancelAll();
}

void Scheduler::CancelAll() {
    // Each `Dispose` erases its own entry, so the loop starts from the front again.
    while (!timers_.empty()) {
        timers_.begin()->second->Dispose();
    }
}

Subscription Scheduler::After(Owner owner, double seconds, std::function<void()> action) {
    const auto timer = std::make_shared<Timer>(*this, std::move(action));
    timer->position = timers_.emplace(now_ + std::max(seconds, 0.0), timer);
    return owner.lifetime().Add(Subscription(timer));
}

void Scheduler::BeginFrame(double now) {
    now_ = now;
    ++frame_;
}

void Scheduler::RunDueTimers() {
    // Actions may add or cancel timers, so the due ones are copied first; one cancelled by an
    // earlier action is then skipped as disposed.
    std::vector<std::shared_ptr<Timer>> due;
    for (auto entry = timers_.begin(); entry != timers_.end() && entry->first <= now_ + tolerance; ++entry) {
        due.push_back(entry->second);
    }
    for (const auto& timer : due) {
        timer->FireUnlessNew();
    }
}

std::optional<double> Scheduler::nextDueTime() const {
    return timers_.empty() ? std::nullopt : std::optional(timers_.begin()->first);
}

} // namespace Platform
