#pragma once

#include <deque>
#include <optional>

namespace KorvelUtilities::Server {

struct ConnectionConfiguration;

/// Spaces out the attempts to connect. The first attempt after a failure goes at once; each further failure in a row
/// makes the next attempt wait twice as long, up to a limit. A connection counts as a success only once it has stayed
/// open for a while: one that the server ends sooner is a failure, whatever it sent meanwhile, or a server that hangs
/// up on everybody would be called again and again without a pause. Times are seconds on any one clock.
///
/// It learns of each attempt from the client's events alone: every attempt ends in one close, perhaps after an opening
/// and an error, and the client reports its attempts in the order they began. So an attempt that the app gave up for
/// a new one still counts, and a close that is heard late is never taken for the end of the next attempt.
class ConnectionPacer {
public:
    explicit ConnectionPacer(const ConnectionConfiguration& configuration);

    /// A connect has begun.
    void Attempted();
    /// A connect could not even begin; it counts as a failed attempt.
    void Refused(double now);
    /// The attempts under way will never report, as their client has been replaced.
    void Forget();

    // Each of these is heard of the oldest attempt that has not closed yet. Its error or its close, whichever comes
    // first, is its end.
    void Opened(double now);
    void Errored(double now);
    void Closed(double now);
    /// The connection failed however long it lasted: it was cut off for what its peer sent.
    void CutOff();

    /// How long from `now` the next attempt must wait.
    double WaitBeforeAttempt(double now) const;

private:
    struct Attempt {
        std::optional<double> openedAt;
        bool hasEnded = false;
        bool isFailure = false;
    };

    Attempt* Reporting();
    void End(Attempt& attempt, double now);

    double firstDelay_;
    double longestDelay_;
    double healthyAfter_;
    double nextDelay_ = 0;
    double nextAttemptAt_ = 0;
    std::deque<Attempt> attempts_;
};

} // namespace KorvelUtilities::Server
