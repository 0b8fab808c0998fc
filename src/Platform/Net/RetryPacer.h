#pragma once

#include "Platform/Net/TlsWebSocket.h"

#include <algorithm>
#include <utility>

namespace Platform {

/// The app reconnects as soon as it hears of a failure, so the news is held back: not at all the first time, then
/// for twice as long with each further failure in a row.
class RetryPacer {
public:
    using Duration = WebSocketTiming::Duration;

    explicit RetryPacer(const WebSocketTiming& timing)
        : firstDelay_(timing.firstRetryDelay), longestDelay_(timing.longestRetryDelay) {}

    /// Counts a failure, and says how long to wait before reporting it.
    Duration Fail() { return std::exchange(nextDelay_, std::clamp(2 * nextDelay_, firstDelay_, longestDelay_)); }
    void Succeed() { nextDelay_ = {}; }

private:
    Duration firstDelay_;
    Duration longestDelay_;
    Duration nextDelay_{};
};

} // namespace Platform
