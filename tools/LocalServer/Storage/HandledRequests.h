#pragma once

#include <string>

namespace LocalServer {

class Database;

/// The ids of the requests that each sender has had run lately, so that a request that is sent again
/// is not run again. A client sends again whatever it has no answer to: on a new connection after a
/// reconnect, and under another account when an earlier request of its queue signed in or out. So the
/// sender is the device that the header names, and only a header without one leaves it to the user.
/// An id is kept for a day, and a sender keeps its latest thousand.
class HandledRequests {
public:
    explicit HandledRequests(Database& database) : database_(database) {}

    static std::string Sender(const std::string& deviceId, const std::string& userId);

    /// Notes the id, within the transaction of its request. False when the sender had it run before.
    bool Note(const std::string& sender, const std::string& requestId, double now);
    /// Forgets what is too old, and what is beyond the sender's latest.
    void Forget(const std::string& sender, double now);

private:
    Database& database_;
};

} // namespace LocalServer
