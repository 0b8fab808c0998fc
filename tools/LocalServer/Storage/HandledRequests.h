#pragma once

#include <string>

namespace LocalServer {

class Database;

/// The ids of the requests that each sender has had run lately, so that a request that is sent again
/// is not run again. A client sends again whatever it has no answer to: on a new connection after a
/// reconnect, and under another account when an earlier request of its queue signed in or out. So the
/// sender is the device that the header names, and only a header without one leaves it to the user.
///
/// An id is kept for a day, and a sender keeps its latest thousand, whatever others send. What all
/// senders keep together is bounded by how fast new senders may come: see Newcomers.
class HandledRequests {
public:
    /// Carries over the ids that earlier versions kept in tables of their own.
    explicit HandledRequests(Database& database);

    static std::string Sender(const std::string& deviceId, const std::string& userId);

    /// Notes the id, within the transaction of its request. False when the sender had it run before,
    /// or when its user had it run under a version that kept ids by user.
    bool Note(const std::string& sender, const std::string& userId, const std::string& requestId, double now);
    /// Whether the sender has any ids that are kept.
    bool HasAny(const std::string& sender, double now);

private:
    void CarryOver();

    Database& database_;
};

} // namespace LocalServer
