/*
 * Builds streams that depend on time from calls booked with the engine's scheduler. Timers and
 * intervals make their own ticks, while the operators relay another source and book, drop or
 * cancel calls as its values arrive. Throttle and Timeout make their state inside the feed, so
 * each subscriber has its own. A value's pointer need only be good during the call that brings it,
 * so operators that hold a value back store a copy.
 */
#include "Platform/Streams/Timers.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Scheduler.h"

#include <limits>

namespace Platform {
namespace {

using Detail::SinkPtr;

Scheduler& scheduler() {
    return Engine::Current().scheduler();
}

// Books one tick, which books the next from its own due time: with a period of 1, a tick due at 10
// but run at 10.3 books 11, so lateness does not add up. Run at 12.5, it books 13.5.
void TickAt(const SinkPtr& sink, double dueTime, double period) {
    scheduler().After(*sink, dueTime - scheduler().now(), [=] {
        // Keep the beat, but do not catch up on the ticks that a pause swallowed.
        const double next = dueTime + period;
        TickAt(sink, next > scheduler().now() ? next : scheduler().now() + period, period);
        sink->Next(&unit);
    });
}

} // namespace

Observable<Unit> Timer(double seconds) {
    return Observable<Unit>::Create([seconds](const Observer<Unit>& observer) {
        scheduler().After(observer, seconds, [observer] {
            observer.OnNext(unit);
            observer.OnCompleted();
        });
    });
}

Observable<Unit> NextFrame() {
    return Timer(0);
}

Observable<Unit> Interval(double seconds) {
    // The clock is read on subscription, so each subscriber has its own beat.
    return Observable<Unit>(
        Detail::Source([seconds](const SinkPtr& sink) { TickAt(sink, scheduler().now() + seconds, seconds); }));
}

Observable<Unit> EveryFrame() {
    return Interval(0);
}

namespace Detail {

Source Delay(Source source, double seconds, CopyValue copy) {
    return Source([source = std::move(source), seconds, copy](const SinkPtr& sink) {
        const auto delayValue = [=](const void* value) {
            scheduler().After(*sink, seconds, [sink, stored = copy(value)] { sink->Next(stored.get()); });
        };
        // Completion waits as long as the values do, or it would close the sink ahead of the last
        // ones.
        const auto delayCompletion = [=] { scheduler().After(*sink, seconds, [sink] { sink->Complete(); }); };
        Relay(source, sink, {.next = delayValue, .completed = delayCompletion});
    });
}

Source Throttle(Source source, double seconds, CopyValue copy) {
    struct Pending {
        StoredValue value;
        Subscription timer;
    };

    // With 0.5 seconds and values at 0, 0.3 and 1, the second goes out at 0.8 and the third at
    // 1.5.
    return Source([source = std::move(source), seconds, copy](const SinkPtr& sink) {
        const auto pending = std::make_shared<Pending>();
        const auto flush = [pending, sink] {
            if (const auto value = std::exchange(pending->value, nullptr)) {
                sink->Next(value.get());
            }
        };
        const auto restartWait = [=](const void* value) {
            pending->timer.Dispose();
            pending->value = copy(value);
            pending->timer = scheduler().After(*sink, seconds, flush);
        };
        const auto flushAndComplete = [flush, sink] {
            // A value still waiting goes out now, since nothing passes once the sink is complete.
            flush();
            sink->Complete();
        };
        Relay(source, sink, {.next = restartWait, .completed = flushAndComplete});
    });
}

Source ThrottleFirst(Source source, double seconds) {
    constexpr double always = std::numeric_limits<double>::lowest();
    return Transform(std::move(source), [seconds, opensAt = always](const void* value, Sink& sink) mutable {
        if (scheduler().now() >= opensAt) {
            opensAt = scheduler().now() + seconds;
            sink.Next(value);
        }
    });
}

Source Timeout(Source source, double seconds) {
    return Source([source = std::move(source), seconds](const SinkPtr& sink) {
        const auto timer = std::make_shared<Subscription>();
        const auto restartWait = [=] {
            timer->Dispose();
            *timer =
                scheduler().After(*sink, seconds, [sink] { sink->Error(std::make_exception_ptr(TimeoutException())); });
        };
        const auto passOn = [=](const void* value) {
            restartWait();
            sink->Next(value);
        };
        // Started before the relay, so that a source that never emits times out too.
        restartWait();
        Relay(source, sink, {.next = passOn});
    });
}

} // namespace Detail
} // namespace Platform
