#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

/// Finds a host's addresses in the background. The system's resolver cannot be interrupted and may take many seconds,
/// so the lookup does not wait for it: destroying the lookup only makes sure that its answer is not delivered. Its
/// thread is joined later, at the latest when the process exits.
class HostLookup {
public:
    /// Gets the addresses in numeric form, or none at all, on the lookup's own thread.
    using Callback = std::function<void(std::vector<std::string> addresses)>;

    HostLookup(std::string host, Callback onFound);
    HostLookup(const HostLookup&) = delete;
    HostLookup& operator=(const HostLookup&) = delete;
    ~HostLookup();

private:
    struct Receiver;

    std::shared_ptr<Receiver> receiver_;
};

} // namespace Platform
