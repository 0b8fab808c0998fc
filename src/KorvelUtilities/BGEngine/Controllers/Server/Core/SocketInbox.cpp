/*
 * Holds a client's events and messages in one queue until they are heard, under a mutex because
 * they are added and taken on different threads. Only messages count towards the limits.
 */
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/SocketInbox.h"

#include <utility>

namespace KorvelUtilities::Server {

SocketInbox::SocketInbox(std::deque<Item> carried) : items_(std::move(carried)), isAsked_(!items_.empty()) {
    for (const Item& item : items_) {
        Counted(item);
    }
}

// True only when no hearing is pending: the first of three quick additions returns true, the
// others false. Nothing is refused here; the limits only shape what `hasRoom` answers.
bool SocketInbox::Add(Item item) {
    const std::scoped_lock lock(mutex_);
    Counted(item);
    items_.push_back(std::move(item));
    return !std::exchange(isAsked_, true);
}

bool SocketInbox::hasRoom() const {
    const std::scoped_lock lock(mutex_);
    return messageCount_ < maxMessages && messageBytes_ < maxBytes;
}

std::optional<SocketInbox::Item> SocketInbox::Take() {
    const std::scoped_lock lock(mutex_);
    if (items_.empty()) {
        return std::nullopt;
    }
    Item item = std::move(items_.front());
    items_.pop_front();
    Uncounted(item);
    return item;
}

bool SocketInbox::StillWaits() {
    const std::scoped_lock lock(mutex_);
    // Emptiness is checked and the flag set under one lock, so an item added just afterwards asks
    // for a new hearing instead of being left waiting.
    isAsked_ = !items_.empty();
    return isAsked_;
}

// Keeps the order of the messages and discards the old client's events.
std::deque<SocketInbox::Item> SocketInbox::TakeMessages() {
    const std::scoped_lock lock(mutex_);
    std::deque<Item> messages;
    for (Item& item : items_) {
        if (!item.event) {
            messages.push_back(std::move(item));
        }
    }
    items_.clear();
    messageCount_ = 0;
    messageBytes_ = 0;
    return messages;
}

void SocketInbox::Counted(const Item& item) {
    if (!item.event) {
        ++messageCount_;
        messageBytes_ += item.message.size();
    }
}

void SocketInbox::Uncounted(const Item& item) {
    if (!item.event) {
        --messageCount_;
        messageBytes_ -= item.message.size();
    }
}

} // namespace KorvelUtilities::Server
