/*
 * Runs the blocking resolver on a thread of its own and hands the answer to a callback, unless the
 * lookup has been destroyed by then. The lookup and its thread share a `Receiver`, whose mutex
 * settles which of them comes first. The threads themselves belong to one process-wide list, so
 * destroying a lookup does not join one.
 */
#include "Platform/Net/HostLookup.h"

#include <netdb.h>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace Platform {
namespace {

std::vector<std::string> AddressesOf(const std::string& host) {
    // Asking for one socket type keeps the resolver from listing an address once for each type.
    const addrinfo wanted{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) {
        return {};
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> list(found, freeaddrinfo);

    std::vector<std::string> addresses;
    for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
        std::array<char, NI_MAXHOST> text{};
        if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0) {
            addresses.emplace_back(text.data());
        }
    }
    return addresses;
}

/// Owns the lookups' threads, so that each is joined, however long the resolver takes: once a later lookup starts
/// after it has ended, or at exit, before the process ends.
class LookupThreads {
public:
    void Start(std::function<void()> lookUp) {
        const std::scoped_lock lock(mutex_);
        // Erasing an entry joins its thread. Only those past their work are erased, so the join is
        // short and does not hold up the caller.
        std::erase_if(running_, [](const Running& lookup) { return lookup.hasEnded->load(); });
        // Shared, since the entry may move within the vector while the thread still has to set the
        // flag.
        auto hasEnded = std::make_shared<std::atomic<bool>>(false);
        running_.push_back({hasEnded, std::jthread([lookUp = std::move(lookUp), hasEnded] {
                                lookUp();
                                *hasEnded = true;
                            })});
    }

private:
    struct Running {
        std::shared_ptr<std::atomic<bool>> hasEnded;
        std::jthread thread;
    };

    std::mutex mutex_;
    std::vector<Running> running_;
};

LookupThreads& Threads() {
    static LookupThreads threads;
    return threads;
}

} // namespace

struct HostLookup::Receiver {
    std::mutex mutex;
    Callback onFound;
};

HostLookup::HostLookup(std::string host, Callback onFound) : receiver_(std::make_shared<Receiver>()) {
    receiver_->onFound = std::move(onFound);
    Threads().Start([host = std::move(host), receiver = receiver_] {
        std::vector<std::string> addresses = AddressesOf(host);
        // The lock is held during the callback, so the destructor waits for one that is running
        // and none starts after it. The callback must therefore not destroy its own lookup, which
        // would wait for itself.
        const std::scoped_lock lock(receiver->mutex);
        if (receiver->onFound) {
            receiver->onFound(std::move(addresses));
        }
    });
}

HostLookup::~HostLookup() {
    const std::scoped_lock lock(receiver_->mutex);
    receiver_->onFound = nullptr;
}

} // namespace Platform
