#include "Platform/Net/HostLookup.h"

#include <netdb.h>

#include <array>
#include <mutex>
#include <thread>

namespace Platform {
namespace {

std::vector<std::string> AddressesOf(const std::string& host) {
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

} // namespace

struct HostLookup::Receiver {
    std::mutex mutex;
    Callback onFound;
};

HostLookup::HostLookup(std::string host, Callback onFound) : receiver_(std::make_shared<Receiver>()) {
    receiver_->onFound = std::move(onFound);
    std::thread([host = std::move(host), receiver = receiver_] {
        std::vector<std::string> addresses = AddressesOf(host);
        const std::scoped_lock lock(receiver->mutex);
        if (receiver->onFound) {
            receiver->onFound(std::move(addresses));
        }
    }).detach();
}

HostLookup::~HostLookup() {
    const std::scoped_lock lock(receiver_->mutex);
    receiver_->onFound = nullptr;
}

} // namespace Platform
