#pragma once

#include <deque>

namespace KorvelUtilities::Server {

/// Counts the messages of one connection that the app cannot use: those that do not decode, and those that lack what
/// every message carries. A server that behaves sends none, and a fault on the way may spoil a few; a peer that sends
/// more than `limit` of them within `window` seconds is failing, however fast or slow it sends. Times are seconds on
/// any one clock.
class UnusableMessageCount {
public:
    static constexpr int limit = 16;
    static constexpr double window = 10;

    /// True once a connection: when this message takes its count within the window past the limit.
    bool Add(double now);
    /// A new connection begins.
    void Reset();

private:
    std::deque<double> times_;
    bool hasPassedLimit_ = false;
};

} // namespace KorvelUtilities::Server
