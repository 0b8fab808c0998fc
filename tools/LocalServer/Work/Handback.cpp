#include "LocalServer/Work/Handback.h"

#include <utility>

namespace LocalServer {

void Handback::SetWakeUp(std::function<void()> wakeUp) {
    const std::scoped_lock lock(mutex_);
    wakeUp_ = std::move(wakeUp);
    isWakeUpPending_ = false;
}

void Handback::Report(ConnectionId connection) {
    const std::scoped_lock lock(mutex_);
    reported_.push_back(connection);
    AskForResume();
}

bool Handback::WakeUp() {
    const std::scoped_lock lock(mutex_);
    AskForResume();
    return static_cast<bool>(wakeUp_);
}

void Handback::Woken() {
    const std::scoped_lock lock(mutex_);
    isWakeUpPending_ = false;
}

void Handback::AskForResume() {
    if (wakeUp_ && !std::exchange(isWakeUpPending_, true)) {
        wakeUp_();
    }
}

std::vector<ConnectionId> Handback::Take() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(reported_, {});
}

} // namespace LocalServer
