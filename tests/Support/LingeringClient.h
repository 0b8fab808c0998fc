#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

/// A client of a port on this machine that goes only so far with its connection and then says nothing more, for as
/// long as it lives: it holds what the server keeps for a connection, as a program that means harm would.
class LingeringClient {
public:
    enum class Stage {
        /// The TCP connection, and not a byte sent.
        Connected,
        /// The TLS handshake too.
        Secured,
        /// The WebSocket too.
        Opened,
    };

    /// Throws when the server does not let it get that far.
    LingeringClient(std::uint16_t port, Stage stage);
    ~LingeringClient();

    /// Of an opened one: the first `sentBytes` of a binary message that says it is `announcedBytes` long.
    void SendStartOfMessage(std::size_t announcedBytes, std::size_t sentBytes);
    /// The next `sentBytes` of that message.
    void SendMoreOfMessage(std::size_t sentBytes);
    /// Whether the server closes the connection within `wait`. The client can do nothing else afterwards.
    bool IsCutWithin(std::chrono::milliseconds wait);

private:
    struct State;

    std::unique_ptr<State> state_;
};
