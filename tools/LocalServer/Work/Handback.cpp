#include "LocalServer/Work/Handback.h"

#include <utility>

namespace LocalServer {

void Handback::SetWakeUp(std::function<void()> wakeUp) {
    const std::scoped_lock lock(mutex_);
    wakeUp_ = std::move(wakeUp);
}

void Handback::Report(ConnectionId connection) {
    const std::scoped_lock lock(mutex_);
    reported_.push_back(connection);
    if (wakeUp_) {
        wakeUp_();
    }
}

bool Handback::WakeUp() {
    const std::scoped_lock lock(mutex_);
    if (wakeUp_) {
        wakeUp_();
    }
    return static_cast<bool>(wakeUp_);
}

std::vector<ConnectionId> Handback::Take() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(reported_, {});
}

} // namespace LocalServer
