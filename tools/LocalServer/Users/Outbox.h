#pragma once

#include "LocalServer/Log.h"
#include "LocalServer/LogSummary.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <string>

namespace LocalServer {

/// Stands in for a mail server: each mail becomes a numbered text file in one folder, the newest with
/// the highest number. It keeps the latest thousand, so that no number of requests fills the disk, and
/// names each new one at once, however many came before.
class Outbox {
public:
    /// Takes up the mails that an earlier run left, and removes all but the latest.
    Outbox(std::filesystem::path folder, Log log, std::function<double()> clock);

    void Send(const std::string& address, const std::string& subject, const std::string& body);

private:
    void TakeUpEarlierMails();
    void RemoveOldest();

    std::filesystem::path folder_;
    /// Which file each mail is, so that each player who asked for a code can tell which is theirs. Past the first
    /// few of a subject in a minute they are only counted, so that a flood of requests cannot flood the console.
    LogSummary log_;
    /// Those that it keeps, oldest first.
    std::deque<std::filesystem::path> mails_;
    unsigned long long nextNumber_ = 1;
};

} // namespace LocalServer
