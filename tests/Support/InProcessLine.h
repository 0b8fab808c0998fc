#pragma once

#include "Platform/Core/Services/IWebSocket.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <set>
#include <string>

class InProcessServer;

/// One client's network to an `InProcessServer`, and the faults that a test can give it. A message takes one frame
/// or the line's delay, and messages keep their order. Those under way are lost with their connection or socket.
class InProcessLine final : public Platform::IWebSocketFactory {
public:
    using Bytes = std::vector<std::uint8_t>;

    explicit InProcessLine(InProcessServer& server);
    ~InProcessLine() override;

    std::unique_ptr<Platform::IWebSocket> Create(const std::string& url, Platform::IWebSocket::Events events) override;

    /// Seconds that each message takes from now on, in either direction.
    void SetDelay(double seconds);
    /// The same, asked anew for each message.
    void SetDelay(std::function<double()> nextDelay) { nextDelay_ = std::move(nextDelay); }

    /// Held messages wait until they are let go, or lost with their connection.
    void HoldToServer(bool isHeld);
    void HoldToClient(bool isHeld);

    /// Cuts the connection. The client hears of it in the next frame, and may connect again.
    void Drop();
    /// Cuts the connection, and fails every attempt until the line is plugged in again.
    void SetUnplugged(bool isUnplugged);

    /// Sends the client's last message on this connection once more.
    void RepeatLastMessage();
    /// Sends the client a payload as if the server had.
    void Inject(const Bytes& payload);
    /// Lets the test change each message from the server before the client gets it.
    void RewriteToClient(std::function<void(nlohmann::ordered_json& message)> rewrite) {
        rewrite_ = std::move(rewrite);
    }

    bool isOpen() const;
    /// Whether no message is under way or held.
    bool isQuiet() const;
    int connectionAttempts() const { return connectionAttempts_; }
    /// How many different requests of a type the client has sent, however often it repeated them.
    int CountRequests(const std::string& requestType) const;

private:
    class Socket;

    Bytes Rewritten(const Bytes& payload) const;

    InProcessServer& server_;
    std::vector<Socket*> sockets_;
    std::function<double()> nextDelay_ = [] { return 0.0; };
    std::function<void(nlohmann::ordered_json&)> rewrite_;
    bool isHeldToServer_ = false;
    bool isHeldToClient_ = false;
    bool isUnplugged_ = false;
    int connectionAttempts_ = 0;
    /// Unpacked only when a test asks what they held.
    mutable std::vector<Bytes> uncountedMessages_;
    mutable std::map<std::string, std::set<std::string>> requestIdsByType_;
};
