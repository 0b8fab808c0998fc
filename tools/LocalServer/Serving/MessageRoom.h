#pragma once

#include "LocalServer/MessageBudget.h"
#include "LocalServer/Wire/Payload.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>

namespace LocalServer {

/// Whether a message is unpacked by a worker, and leaves a share of the budget to the short ones.
bool IsLong(const Bytes& payload);

/// The budget of the messages as the server takes them up, and of its answers until the transport takes them. A
/// waiting message is held at its length, and a begun one at what its tree is reckoned to take, from before it is
/// unpacked, so that what does not fit is never unpacked. However long, one message can always be under way; another
/// one that does not fit waits to be begun, in the order in which the connections began to wait.
class MessageRoom {
public:
    explicit MessageRoom(std::size_t bound) : bound_(bound), budget_(bound) {}

    void HoldWaiting(ConnectionId id, const Bytes& payload) { budget_.Hold(id, payload.size()); }
    void ReleaseWaiting(ConnectionId id, const Bytes& payload) { budget_.Release(id, payload.size()); }
    /// The waiting message is held from now on at what its tree is reckoned to take, which is returned.
    std::size_t Begin(ConnectionId id, const Bytes& payload);
    void ReleaseBegun(ConnectionId id, std::size_t reckoned);
    /// Releases all that the connection holds.
    void Forget(ConnectionId id);

    bool HasRoomToBegin(const Bytes& payload) const;
    void WaitForRoom(ConnectionId id) { waitingForRoom_.push_back(id); }
    bool hasWaitingForRoom() const { return !waitingForRoom_.empty(); }
    /// The connection that has waited longest, once its next message has room. `nextWaiting` gives that message, or
    /// none for a connection that has stopped waiting meanwhile.
    std::optional<ConnectionId> TakeNextWithRoom(const std::function<const Bytes*(ConnectionId)>& nextWaiting);

    /// An answer that is built and not yet handed to the transport, which then holds it against its own bound.
    void HoldAnswer(ConnectionId id, const Bytes& payload);
    void ReleaseAnswer(ConnectionId id, const Bytes& payload);
    /// Whether the answers built since the transport last took some are as many as it takes at once.
    bool hasAnswersToHandOver() const;

    bool MayRead(ConnectionId id) const { return budget_.MayRead(id); }
    bool MayReadLong() const { return budget_.MayReadLong(); }

private:
    std::size_t bound_;
    MessageBudget budget_;
    /// What the begun messages are reckoned to take, all together.
    std::size_t begunBytes_ = 0;
    std::size_t answerBytes_ = 0;
    std::deque<ConnectionId> waitingForRoom_;
};

} // namespace LocalServer
