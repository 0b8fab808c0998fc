#pragma once

#include "Platform/Core/Services/IWebSocket.h"
#include "Platform/Streams/Subject.h"

#include <memory>
#include <string>
#include <string_view>

namespace KorvelUtilities::Server {

/// The platform's WebSocket client, with its events as streams that fire on the main thread.
class ObservableWebSocket {
public:
    ObservableWebSocket(std::string url, Platform::IWebSocketFactory& socketFactory);

    Platform::Observable<std::string> messageReceived() const { return messageReceived_; }
    Platform::Observable<Platform::Unit> connectionOpened() const { return connectionOpened_; }
    Platform::Observable<Platform::Unit> connectionClosed() const { return connectionClosed_; }
    Platform::Observable<std::string> connectionErrored() const { return connectionErrored_; }

    Platform::WebSocketState state() const { return socket_->state(); }

    /// Replaces the client by a fresh, unconnected one. Nothing more is heard of the old one.
    void Rebuild();

    void ConnectAsync();
    void CloseAsync();

    /// When the connection is not open, the bytes are dropped with a warning.
    void SendAsync(std::string_view bytes);

    /// Pings at each subscription, and yields whether a pong came.
    Platform::Observable<bool> PingAsync();

private:
    std::string url_;
    Platform::IWebSocketFactory& socketFactory_;
    Platform::Subject<std::string> messageReceived_;
    Platform::Subject<> connectionOpened_;
    Platform::Subject<> connectionClosed_;
    Platform::Subject<std::string> connectionErrored_;
    /// Shared only so that an event waiting for the main thread can tell whether its client still exists.
    std::shared_ptr<Platform::Unit> clientAlive_;
    std::unique_ptr<Platform::IWebSocket> socket_;
};

} // namespace KorvelUtilities::Server
