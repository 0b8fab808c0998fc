#pragma once

#include "LocalServer/Serving/Unpacking.h"
#include "LocalServer/Wire/Payload.h"
#include "LocalServer/Work/WorkerPool.h"

#include <deque>
#include <memory>

namespace LocalServer {

/// What a connection held and will not answer: its waiting messages, the rest of the one under way, and the one
/// that a worker unpacks.
struct Leftovers {
    std::deque<Bytes> messages;
    std::deque<Json> requests;
    std::shared_ptr<Unpacking> unpacking;
};

/// The allocator keeps what is freed until it is asked to give it back.
void GiveBackFreedMemory();

/// A large tree of small blocks takes long to free, which a worker does, and then gives the memory back. A small one
/// is freed at once.
class LeftoverDisposal {
public:
    explicit LeftoverDisposal(Offload offload) : offload_(std::move(offload)) {}

    /// `bytes` is what the leftovers are reckoned to take.
    void LetGo(std::shared_ptr<Leftovers> leftovers, std::size_t bytes) const;

private:
    Offload offload_;
};

} // namespace LocalServer
