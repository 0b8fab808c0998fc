#include "Platform/Services/NetworkInterfaces.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

namespace Platform {

bool IsNetworkReachable() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        // A sandbox may hide the list. Let the attempt to connect decide.
        return true;
    }
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
        if ((entry->ifa_flags & IFF_UP) != 0) {
            return true;
        }
    }
    return false;
}

} // namespace Platform
