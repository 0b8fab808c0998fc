#pragma once

#include "Platform/Net/TlsWebSocket.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

/// A real client of a port on this machine, whose events a test waits for one by one.
class WebSocketProbe {
public:
    using Bytes = std::vector<std::uint8_t>;

    WebSocketProbe(int port, std::optional<std::filesystem::path> trustFile, Platform::WebSocketTiming timing = {},
                   const std::string& path = "/varnel/1.0/server", std::function<bool()> hasRoom = {});

    Platform::IWebSocket* operator->() { return socket_.get(); }

    /// "opened", "message", "error: " and the reason, "closed", "pong" or "no pong"; "nothing" after a long wait.
    std::string NextEvent();
    /// Throws when the next event is no message.
    Bytes NextMessage();

    /// Connects, and gives the first event.
    std::string Connect();
    void Ping();
    void Destroy() { socket_.reset(); }
    bool hasEvents() const;

private:
    void Add(std::string name, Bytes message = {});
    std::pair<std::string, Bytes> Take();

    mutable std::mutex mutex_;
    std::condition_variable added_;
    std::deque<std::pair<std::string, Bytes>> events_;
    std::unique_ptr<Platform::IWebSocket> socket_;
};
