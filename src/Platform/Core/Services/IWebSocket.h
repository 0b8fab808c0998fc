#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

enum class WebSocketState { Connecting, Open, Closing, Closed };

/// One secure WebSocket connection, which can be opened again after it has closed. No call blocks. Events and ping
/// results may arrive on the client's own thread; none arrives once the client has been destroyed.
class IWebSocket {
public:
    struct Events {
        std::function<void()> opened;
        std::function<void(std::vector<std::uint8_t> message)> messageReceived;
        std::function<void(std::string message)> errored;
        std::function<void()> closed;
        /// When set, asked on the client's thread before each read: while it says no, nothing more is read, so that a
        /// peer can send no faster than the app handles its messages.
        std::function<bool()> hasRoom;
    };

    virtual ~IWebSocket() = default;

    /// `Closed` until the first `Connect`.
    virtual WebSocketState state() const = 0;

    /// Ends in `opened`, or in `errored` and `closed`. Does nothing while connecting or open.
    virtual void Connect() = 0;
    virtual void Close() = 0;

    /// Sends one binary message. Throws `std::runtime_error` when the connection is not open.
    virtual void Send(std::vector<std::uint8_t> message) = 0;

    /// Answers whether a pong came. A connection that stays silent through the wait is closed.
    virtual void Ping(std::function<void(bool didAnswer)> onResult) = 0;
};

class IWebSocketFactory {
public:
    virtual ~IWebSocketFactory() = default;

    virtual std::unique_ptr<IWebSocket> Create(const std::string& url, IWebSocket::Events events) = 0;
};

} // namespace Platform
