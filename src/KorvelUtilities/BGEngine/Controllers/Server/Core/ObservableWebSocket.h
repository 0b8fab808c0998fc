#pragma once

#include "KorvelUtilities/BGEngine/Controllers/Server/Core/SocketInbox.h"
#include "Platform/Core/Services/IWebSocket.h"
#include "Platform/Streams/Subject.h"

#include <memory>
#include <string>
#include <string_view>

namespace KorvelUtilities::Server {

/// The platform's WebSocket client, with its events as streams that fire on the main thread, in the order they came.
/// Messages are heard for a share of each frame's time, however many that makes: the client reads no more than there
/// is room for meanwhile, so a fast peer is held back rather than cut off, and the frames stay smooth.
class ObservableWebSocket {
public:
    /// Of the frame's interval.
    static constexpr double shareOfAFrame = 0.25;

    ObservableWebSocket(std::string url, Platform::IWebSocketFactory& socketFactory);

    Platform::Observable<std::string> messageReceived() const { return messageReceived_; }
    Platform::Observable<Platform::Unit> connectionOpened() const { return connectionOpened_; }
    Platform::Observable<Platform::Unit> connectionClosed() const { return connectionClosed_; }
    Platform::Observable<std::string> connectionErrored() const { return connectionErrored_; }
    /// Fires just before the error of a connection that was cut off for what its peer sent.
    Platform::Observable<Platform::Unit> connectionCutOff() const { return connectionCutOff_; }

    Platform::WebSocketState state() const { return socket_->state(); }

    /// Replaces the client by a fresh, unconnected one. Nothing more is heard of the old one but the messages that it
    /// had received.
    void Rebuild();

    void ConnectAsync();
    void CloseAsync();
    /// Closes the connection as failing, for what its peer sent, and reports `error`. The messages that it had
    /// received are still heard.
    void CutOff(const std::string& error);

    /// When the connection is not open, the bytes are dropped with a warning.
    void SendAsync(std::string_view bytes);

    /// Pings at each subscription, and yields whether a pong came.
    Platform::Observable<bool> PingAsync();

private:
    void HearLater(std::weak_ptr<SocketInbox> inbox);
    void Hear(const std::shared_ptr<SocketInbox>& inbox);

    std::string url_;
    Platform::IWebSocketFactory& socketFactory_;
    Platform::Subject<std::string> messageReceived_;
    Platform::Subject<> connectionOpened_;
    Platform::Subject<> connectionClosed_;
    Platform::Subject<std::string> connectionErrored_;
    Platform::Subject<> connectionCutOff_;
    /// The current client's. Shared only so that the client's thread and a ping's answer can tell whether it is still
    /// the current one.
    std::shared_ptr<SocketInbox> inbox_;
    std::unique_ptr<Platform::IWebSocket> socket_;
};

} // namespace KorvelUtilities::Server
