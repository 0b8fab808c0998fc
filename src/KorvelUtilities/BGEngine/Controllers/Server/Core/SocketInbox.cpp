#include "KorvelUtilities/BGEngine/Controllers/Server/Core/SocketInbox.h"

#include <utility>

namespace KorvelUtilities::Server {

bool SocketInbox::Add(Item item) {
    const std::scoped_lock lock(mutex_);
    if (!item.event) {
        ++messageCount_;
        messageBytes_ += item.message.size();
    }
    items_.push_back(std::move(item));
    return !std::exchange(isAsked_, true);
}

bool SocketInbox::hasRoom() const {
    const std::scoped_lock lock(mutex_);
    return messageCount_ < maxMessages && messageBytes_ < maxBytes;
}

std::vector<SocketInbox::Item> SocketInbox::TakeShare(bool& isDone) {
    const std::scoped_lock lock(mutex_);
    std::vector<Item> share;
    std::size_t messages = 0;
    std::size_t bytes = 0;
    while (!items_.empty() && (items_.front().event || (messages < messagesPerFrame && bytes < bytesPerFrame))) {
        Item& item = items_.front();
        if (!item.event) {
            ++messages;
            bytes += item.message.size();
            --messageCount_;
            messageBytes_ -= item.message.size();
        }
        share.push_back(std::move(item));
        items_.pop_front();
    }
    isDone = items_.empty();
    isAsked_ = !isDone;
    return share;
}

void SocketInbox::DropMessages() {
    const std::scoped_lock lock(mutex_);
    std::erase_if(items_, [](const Item& item) { return !item.event; });
    messageCount_ = 0;
    messageBytes_ = 0;
}

bool SocketInbox::hasMessages() const {
    const std::scoped_lock lock(mutex_);
    return messageCount_ > 0;
}

} // namespace KorvelUtilities::Server
