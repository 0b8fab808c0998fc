/*
 * Keeps the times of recent messages in a sliding window. The 17th within ten seconds returns
 * true, and later calls return false until Reset.
 */
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/UnusableMessageCount.h"

namespace KorvelUtilities::Server {

bool UnusableMessageCount::Add(double now) {
    if (hasPassedLimit_) {
        return false;
    }
    // A time exactly `window` seconds old no longer counts.
    while (!times_.empty() && now - times_.front() >= window) {
        times_.pop_front();
    }
    times_.push_back(now);
    hasPassedLimit_ = times_.size() > limit;
    return hasPassedLimit_;
}

void UnusableMessageCount::Reset() {
    times_.clear();
    hasPassedLimit_ = false;
}

} // namespace KorvelUtilities::Server
