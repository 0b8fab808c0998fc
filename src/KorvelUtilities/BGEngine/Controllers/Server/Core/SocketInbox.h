#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace KorvelUtilities::Server {

/// What a client has reported and the main thread has yet to hear, in the order it came: its events, and the messages
/// it received. The client's thread adds, and reads on only while there is room; the main thread takes a frame's share
/// at a time, so that a peer that sends without end neither grows the app nor starves its frames.
class SocketInbox {
public:
    struct Item {
        /// A message when empty.
        std::function<void()> event;
        std::string message;
    };

    /// Room for a message: they are few, and together at most one message's greatest size.
    static constexpr std::size_t maxMessages = 64;
    static constexpr std::size_t maxBytes = std::size_t{4} << 20;
    /// A frame's share of messages: so many, or until one brings the bytes to this.
    static constexpr std::size_t messagesPerFrame = 8;
    static constexpr std::size_t bytesPerFrame = std::size_t{256} << 10;

    /// From any thread. True when the main thread must be asked to take, as nothing asks it yet.
    bool Add(Item item);
    bool hasRoom() const;

    /// Every event up to the end of the frame's share of messages. False is left in `isDone` when more waits, for which
    /// the main thread is still asked.
    std::vector<Item> TakeShare(bool& isDone);
    /// Drops the messages that wait, and keeps the events.
    void DropMessages();
    bool hasMessages() const;

private:
    mutable std::mutex mutex_;
    std::deque<Item> items_;
    std::size_t messageCount_ = 0;
    std::size_t messageBytes_ = 0;
    bool isAsked_ = false;
};

} // namespace KorvelUtilities::Server
