#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace KorvelUtilities::Server {

/// What a client has reported and the main thread has yet to hear, in the order it came: its events, and the messages
/// it received. The client's thread adds, and reads on only while there is room, so that a peer can send no faster
/// than the app handles its messages; the main thread takes one item at a time, for as long as a frame allows.
class SocketInbox {
public:
    struct Item {
        /// A message when empty.
        std::function<void()> event;
        std::string message;
    };

    /// Starts with what a replaced client had received and nobody has heard yet.
    explicit SocketInbox(std::deque<Item> carried = {});

    /// Room for a message: they are few, and together at most one message's greatest size.
    static constexpr std::size_t maxMessages = 64;
    static constexpr std::size_t maxBytes = std::size_t{4} << 20;

    /// From any thread. True when the main thread must be asked to take, as nothing asks it yet.
    bool Add(Item item);
    bool hasRoom() const;

    /// The oldest item, if any. The main thread stays asked.
    std::optional<Item> Take();
    /// Once the main thread stops taking: true when it must be asked again, as items wait.
    bool StillWaits();

    /// Every message that waits, in order; the events go.
    std::deque<Item> TakeMessages();

private:
    void Counted(const Item& item);
    void Uncounted(const Item& item);

    mutable std::mutex mutex_;
    std::deque<Item> items_;
    std::size_t messageCount_ = 0;
    std::size_t messageBytes_ = 0;
    bool isAsked_ = false;
};

} // namespace KorvelUtilities::Server
