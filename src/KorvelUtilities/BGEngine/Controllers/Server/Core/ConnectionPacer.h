#pragma once

#include <optional>

namespace KorvelUtilities::Server {

struct ConnectionConfiguration;

/// Spaces out the attempts to connect. The first attempt after a failure goes at once; each further failure in a row
/// makes the next attempt wait twice as long, up to a limit. A connection counts as a success only once it has stayed
/// open for a while: one that the server ends sooner is a failure, whatever it sent meanwhile, or a server that hangs
/// up on everybody would be called again and again without a pause. Times are seconds on any one clock.
class ConnectionPacer {
public:
    explicit ConnectionPacer(const ConnectionConfiguration& configuration);

    void Attempted();
    void Opened(double now);
    /// The attempt, or the connection that came of it, is over. Only the first report of each attempt counts.
    void Ended(double now);

    /// How long from `now` the next attempt must wait.
    double WaitBeforeAttempt(double now) const;

private:
    double firstDelay_;
    double longestDelay_;
    double healthyAfter_;
    double nextDelay_ = 0;
    double nextAttemptAt_ = 0;
    bool isAttempting_ = false;
    std::optional<double> openedAt_;
};

} // namespace KorvelUtilities::Server
