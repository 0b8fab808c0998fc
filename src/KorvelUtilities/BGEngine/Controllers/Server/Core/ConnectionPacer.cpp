/*
 * Keeps a queue of attempts, oldest first, and turns their ends into the earliest time for the
 * next one. Openings, errors and cut-offs go to the attempt that `Reporting` picks, while a close
 * removes the front one.
 */
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ConnectionPacer.h"

#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ConnectionEstablisher.h"

#include <algorithm>
#include <utility>

namespace KorvelUtilities::Server {

ConnectionPacer::ConnectionPacer(const ConnectionConfiguration& configuration)
    : firstDelay_(configuration.firstRetryDelay), longestDelay_(configuration.longestRetryDelay),
      healthyAfter_(configuration.healthyAfter) {}

void ConnectionPacer::Attempted() {
    attempts_.emplace_back();
}

void ConnectionPacer::Refused(double now) {
    // A throwaway attempt that never opened, so `End` counts a failure and the queue stays as it
    // is.
    Attempt refused;
    End(refused, now);
}

void ConnectionPacer::Forget() {
    attempts_.clear();
}

void ConnectionPacer::Opened(double now) {
    if (Attempt* const attempt = Reporting(); attempt && !attempt->openedAt) {
        attempt->openedAt = now;
    }
}

void ConnectionPacer::Errored(double now) {
    if (Attempt* const attempt = Reporting()) {
        End(*attempt, now);
    }
}

void ConnectionPacer::Closed(double now) {
    if (!attempts_.empty()) {
        // Does nothing if an error has already ended this attempt, so one failure is not counted
        // twice.
        End(attempts_.front(), now);
        attempts_.pop_front();
    }
}

void ConnectionPacer::CutOff() {
    if (Attempt* const attempt = Reporting()) {
        attempt->isFailure = true;
    }
}

/// An attempt that has ended neither opens nor fails again: what is heard then is of the next one, whose client may
/// not report the close that it was asked for.
ConnectionPacer::Attempt* ConnectionPacer::Reporting() {
    // The last attempt stays even when ended, so that its close still finds it.
    while (attempts_.size() > 1 && attempts_.front().hasEnded) {
        attempts_.pop_front();
    }
    return attempts_.empty() ? nullptr : &attempts_.front();
}

void ConnectionPacer::End(Attempt& attempt, double now) {
    if (std::exchange(attempt.hasEnded, true)) {
        return;
    }
    if (!attempt.isFailure && attempt.openedAt && now - *attempt.openedAt >= healthyAfter_) {
        nextDelay_ = 0;
        nextAttemptAt_ = now;
        return;
    }
    // With delays of 1 and 5, failures in a row wait 0, 1, 2, 4, 5 and again 5 seconds.
    nextAttemptAt_ = now + nextDelay_;
    nextDelay_ = std::clamp(2 * nextDelay_, firstDelay_, longestDelay_);
}

double ConnectionPacer::WaitBeforeAttempt(double now) const {
    return std::max(0.0, nextAttemptAt_ - now);
}

} // namespace KorvelUtilities::Server
