#pragma once

#include "LocalServer/Log.h"

#include <functional>
#include <map>
#include <string>

namespace LocalServer {

/// Keeps what goes wrong from flooding the console: each kind of line is written the first times it
/// comes in a minute, and how many more of it came is written once that minute is over, with the next
/// line that comes.
class LogSummary {
public:
    LogSummary(Log log, std::function<double()> clock, int linesOfAKindEachMinute = 1)
        : log_(std::move(log)), clock_(std::move(clock)), linesOfAKindEachMinute_(linesOfAKindEachMinute) {}

    void Write(const std::string& line) { Write(line, line); }
    /// Counts the line as one of its kind, which is what the count is written with.
    void Write(const std::string& kind, const std::string& line);

private:
    void ReportHeldBack();

    struct Count {
        int written = 0;
        int heldBack = 0;
    };

    Log log_;
    std::function<double()> clock_;
    int linesOfAKindEachMinute_;
    /// Of each kind that has come in this minute.
    std::map<std::string, Count> counts_;
    double minuteStart_ = 0;
};

} // namespace LocalServer
