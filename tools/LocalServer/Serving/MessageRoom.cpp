#include "LocalServer/Serving/MessageRoom.h"

#include <algorithm>

namespace LocalServer {
namespace {

/// The client's usual message is a few kilobytes. Unpacking the longest takes a good part of a second,
/// and a short payload may unpack to a long text.
constexpr std::size_t maxUnpackedAtOnce = 64 << 10;
/// The tree of a message takes about five times the memory of its text.
constexpr std::size_t treeBytesPerTextByte = 6;
/// The part of the budget that long messages leave to the short ones, which all clients send.
constexpr std::size_t budgetShareOfShortMessages = 4;
/// A list of games, a history or the games of an init may each take a few mebibytes. Beyond this part of the budget,
/// the answers built go to the transport before more are built.
constexpr std::size_t budgetShareOfAnswersAtOnce = 16;

/// What the payload's tree is reckoned to take, from its trailer, before it is unpacked.
std::size_t TreeSizeOf(const Bytes& payload) {
    return UnpackedSizeOf(payload) * treeBytesPerTextByte;
}

} // namespace

bool IsLong(const Bytes& payload) {
    return std::max(payload.size(), UnpackedSizeOf(payload)) > maxUnpackedAtOnce;
}

std::size_t MessageRoom::Begin(ConnectionId id, const Bytes& payload) {
    const std::size_t reckoned = TreeSizeOf(payload);
    begunBytes_ += reckoned;
    budget_.Release(id, payload.size());
    budget_.Hold(id, reckoned);
    return reckoned;
}

void MessageRoom::ReleaseBegun(ConnectionId id, std::size_t reckoned) {
    budget_.Release(id, reckoned);
    begunBytes_ -= reckoned;
}

void MessageRoom::Forget(ConnectionId id) {
    budget_.Forget(id);
}

void MessageRoom::HoldAnswer(ConnectionId id, const Bytes& payload) {
    budget_.Hold(id, payload.size());
    answerBytes_ += payload.size();
}

void MessageRoom::ReleaseAnswer(ConnectionId id, const Bytes& payload) {
    budget_.Release(id, payload.size());
    answerBytes_ -= payload.size();
}

bool MessageRoom::hasAnswersToHandOver() const {
    return answerBytes_ >= bound_ / budgetShareOfAnswersAtOnce;
}

bool MessageRoom::HasRoomToBegin(const Bytes& payload) const {
    const std::size_t reserve = IsLong(payload) ? bound_ / budgetShareOfShortMessages : 0;
    return begunBytes_ == 0 || budget_.HasRoomFor(TreeSizeOf(payload) + reserve);
}

std::optional<ConnectionId>
MessageRoom::TakeNextWithRoom(const std::function<const Bytes*(ConnectionId)>& nextWaiting) {
    while (!waitingForRoom_.empty()) {
        const ConnectionId id = waitingForRoom_.front();
        const Bytes* payload = nextWaiting(id);
        if (payload && !HasRoomToBegin(*payload)) {
            return std::nullopt;
        }
        waitingForRoom_.pop_front();
        if (payload) {
            return id;
        }
    }
    return std::nullopt;
}

} // namespace LocalServer
