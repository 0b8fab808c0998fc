#pragma once

#include "KorvelUtilities/BGEngine/Controllers/Server/Core/SocketInbox.h"
#include "Platform/Core/Services/IWebSocket.h"
#include "Platform/Streams/Subject.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace KorvelUtilities::Server {

/// The platform's WebSocket client, with its events as streams that fire on the main thread, in the order they came
/// and a frame's share of messages at a time. A peer that keeps more messages waiting than there is room for, for
/// longer than `outrunAfter`, is cut off as a failing connection.
class ObservableWebSocket {
public:
    /// In seconds.
    static constexpr double outrunAfter = 5;
    static constexpr std::string_view outrunError = "The server sends more than the app can handle";

    ObservableWebSocket(std::string url, Platform::IWebSocketFactory& socketFactory);

    Platform::Observable<std::string> messageReceived() const { return messageReceived_; }
    Platform::Observable<Platform::Unit> connectionOpened() const { return connectionOpened_; }
    Platform::Observable<Platform::Unit> connectionClosed() const { return connectionClosed_; }
    Platform::Observable<std::string> connectionErrored() const { return connectionErrored_; }
    /// Fires just before the error that closes a connection whose peer outran the app.
    Platform::Observable<Platform::Unit> connectionOutrun() const { return connectionOutrun_; }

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
    void HearLater(std::weak_ptr<SocketInbox> inbox);
    void Hear(const std::shared_ptr<SocketInbox>& inbox);
    /// Closes the connection, as failing, once its peer has kept messages waiting for too long.
    void CutOffWhenOutrun(SocketInbox& inbox, bool wasFull);

    std::string url_;
    Platform::IWebSocketFactory& socketFactory_;
    Platform::Subject<std::string> messageReceived_;
    Platform::Subject<> connectionOpened_;
    Platform::Subject<> connectionClosed_;
    Platform::Subject<std::string> connectionErrored_;
    Platform::Subject<> connectionOutrun_;
    /// The current client's. Shared only so that the client's thread and a ping's answer can tell whether it is still
    /// the current one.
    std::shared_ptr<SocketInbox> inbox_;
    /// Since when the inbox has not run out of messages, counted from a moment when it had no room.
    std::optional<double> fullSince_;
    std::unique_ptr<Platform::IWebSocket> socket_;
};

} // namespace KorvelUtilities::Server
