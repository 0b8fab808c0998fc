#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ConnectionPacer.h"

#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ConnectionEstablisher.h"

#include <algorithm>
#include <utility>

namespace KorvelUtilities::Server {

ConnectionPacer::ConnectionPacer(const ConnectionConfiguration& configuration)
    : firstDelay_(configuration.firstRetryDelay), longestDelay_(configuration.longestRetryDelay),
      healthyAfter_(configuration.healthyAfter) {}

void ConnectionPacer::Attempted() {
    isAttempting_ = true;
    openedAt_.reset();
}

void ConnectionPacer::Opened(double now) {
    if (isAttempting_) {
        openedAt_ = now;
    }
}

void ConnectionPacer::Ended(double now) {
    if (!std::exchange(isAttempting_, false)) {
        return;
    }
    if (openedAt_ && now - *openedAt_ >= healthyAfter_) {
        nextDelay_ = 0;
        nextAttemptAt_ = now;
        return;
    }
    nextAttemptAt_ = now + nextDelay_;
    nextDelay_ = std::clamp(2 * nextDelay_, firstDelay_, longestDelay_);
}

double ConnectionPacer::WaitBeforeAttempt(double now) const {
    return std::max(0.0, nextAttemptAt_ - now);
}

} // namespace KorvelUtilities::Server
