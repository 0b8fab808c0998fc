#pragma once

#include "Platform/Core/Services/IWebSocket.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

namespace Platform {

struct WebSocketTiming {
    using Duration = std::chrono::milliseconds;

    Duration connectWait{10'000};
    Duration pongWait{5'000};
    /// How long closing, and so destroying a client, waits for unsent messages and the peer's goodbye. An app told to
    /// quit has to end within a grace, and its other work at the end takes time too: this leaves well over half of it.
    Duration closeWait{200};
};

/// Makes clients for "wss://" URLs, each with a thread of its own. They verify the server's chain and host name against
/// the system's store plus the certificates in `trustFile`, and close the connection on a message over 4 MiB. Between
/// messages they read on only while the app's `hasRoom` says yes.
std::unique_ptr<IWebSocketFactory> CreateTlsWebSocketFactory(std::optional<std::filesystem::path> trustFile,
                                                             WebSocketTiming timing = {});

} // namespace Platform
