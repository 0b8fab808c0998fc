#pragma once

#include "LocalServer/IMessageHandler.h"
#include "LocalServer/Log.h"
#include "LocalServer/Request.h"
#include "LocalServer/Storage/Secrets.h"
#include "LocalServer/VersionPolicy.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

namespace LocalServer {

class Services;

/// The time of day in Unix seconds.
double SystemTime();

/// The server without its socket: messages go in, answers and pushes come out. Every request is
/// one transaction, committed before its answer is returned, and is run only once however often it is sent.
class GameServer final : public IMessageHandler {
public:
    struct Options {
        std::filesystem::path dataFolder;
        /// Unix seconds.
        std::function<double()> clock = SystemTime;
        Log log = [](const std::string&) {};
        PasswordCost passwordCost = PasswordCost::Interactive;
        /// Sees the type of each new request before it runs, and may fail it by throwing a Failure.
        std::function<void(const std::string& requestType)> vet = [](const std::string&) {};
    };

    explicit GameServer(Options options);
    ~GameServer() override;

    void SetVersionPolicy(VersionPolicy versions);

    std::vector<Delivery> Receive(ConnectionId connection, std::span<const std::uint8_t> payload) override;
    void Disconnect(ConnectionId connection) override;

private:
    void HandleMessage(ConnectionId connection, const Fields& message);
    Caller Identify(const Fields& header);
    void HandleRequest(ConnectionId connection, const Fields& request);
    Json AnswerOnce(ConnectionId connection, const Fields& request, Aftermath& aftermath);
    Json Run(ConnectionId connection, const Fields& request, Aftermath& aftermath);
    void Push(const Aftermath::GameChange& change, ConnectionId cause);
    void Evict(const std::string& tokenDigest, ConnectionId cause);
    void Send(ConnectionId connection, const Json& response);

    Options options_;
    std::unique_ptr<Services> services_;
    /// Whom each connection belongs to: the sender of its last accepted message.
    std::map<ConnectionId, Caller> callers_;
    std::vector<Delivery> outgoing_;
};

} // namespace LocalServer
