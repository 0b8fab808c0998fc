#pragma once

namespace Platform {

/// Whether any network interface is up. Loopback counts: the game server may run on this machine.
bool IsNetworkReachable();

} // namespace Platform
