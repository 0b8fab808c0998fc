/*
 * Passes each message to the listeners in the order they subscribed, on the logging thread and
 * under one mutex. A subscription's end takes the same mutex, so once it has removed a listener,
 * no call to that listener is still running.
 */
#include "Platform/Core/Log.h"

#include <list>
#include <mutex>

namespace Platform {
namespace {

struct Listeners {
    std::mutex mutex;
    std::list<std::function<void(const LogMessage&)>> entries;
};

/// Shared with the subscriptions, which may outlive this file's statics.
const std::shared_ptr<Listeners>& listeners() {
    static const auto instance = std::make_shared<Listeners>();
    return instance;
}

} // namespace

void Log(LogKind kind, std::string text) {
    const LogMessage message{kind, std::move(text), {}};
    // Held during the calls and not recursive, so a listener must not add or end a subscription
    // either.
    const std::scoped_lock lock(listeners()->mutex);
    for (const auto& listener : listeners()->entries) {
        listener(message);
    }
}

void LogException(const std::exception_ptr& exception) {
    Log(LogKind::Exception, Describe(exception));
}

Subscription ListenToLog(Owner owner, std::function<void(const LogMessage&)> listener) {
    const auto& all = listeners();
    std::unique_lock lock(all->mutex);
    // List iterators survive other insertions and removals, so this one can serve for the removal
    // later.
    const auto entry = all->entries.insert(all->entries.end(), std::move(listener));
    lock.unlock();

    return owner.lifetime().Add([all, entry] {
        const std::scoped_lock removal(all->mutex);
        all->entries.erase(entry);
    });
}

std::string Describe(const std::exception_ptr& exception) {
    try {
        // Rethrowing is how the type is found; `exception` must not be null.
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown exception";
    }
}

} // namespace Platform
