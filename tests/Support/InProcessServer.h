#pragma once

#include "LocalServer/IMessageHandler.h"
#include "LocalServer/VersionPolicy.h"
#include "Support/Engine/TemporaryFolder.h"
#include "Support/InProcessLine.h"

#include <filesystem>

namespace LocalServer {
class GameServer;
}

/// The real server's logic with no socket and no thread: it goes by the current engine's calendar, and its messages
/// travel in that engine's frames. It must outlive its clients' sockets, and may outlive the engine.
class InProcessServer {
public:
    /// Starts running, with an empty database.
    InProcessServer();
    ~InProcessServer();

    /// The network of one client, made on first use.
    InProcessLine& line(int client = 0);
    /// Whether no message is under way or held on any line.
    bool isQuiet() const;

    /// Stopping cuts every connection and keeps the data.
    void Stop();
    void Start();
    void Restart();
    bool isRunning() const { return server_ != nullptr; }

    /// Fails the next new request of that type, from any client, without running it.
    void RefuseNext(const std::string& requestType, const std::string& status = "105");
    /// Rejects every message of an older app.
    void DemandVersion(const std::string& version) { versions_.oldestAccepted = version; }
    /// Tells apps, as they connect, which version they will soon need.
    void AnnounceRequiredVersion(const std::string& version) { versions_.requiredSoon = version; }
    /// Puts the server's clock this far ahead of the device's.
    void SetClockOffset(double seconds) { clockOffset_ = seconds; }

    /// The whole text of each mail, oldest first.
    std::vector<std::string> mails() const;
    /// The code or the password that the newest mail brings.
    std::string SecretInLastMail() const;

    /// What the server would have printed.
    const std::vector<std::string>& log() const { return log_; }
    std::filesystem::path dataFolder() const { return folder_.path(); }

private:
    friend class InProcessLine;
    using Receiver = std::function<void(const LocalServer::Bytes&)>;

    LocalServer::ConnectionId Accept(Receiver receiver);
    void Receive(LocalServer::ConnectionId connection, const LocalServer::Bytes& payload);
    void Disconnect(LocalServer::ConnectionId connection);
    double Now() const;
    void FailIfScripted(const std::string& requestType);

    TemporaryFolder folder_;
    std::unique_ptr<LocalServer::GameServer> server_;
    LocalServer::VersionPolicy versions_;
    double clockOffset_ = 0;
    std::multimap<std::string, std::string> scriptedStatuses_;
    std::vector<std::string> log_;
    std::map<LocalServer::ConnectionId, Receiver> receivers_;
    LocalServer::ConnectionId lastConnection_ = 0;
    std::map<int, InProcessLine> lines_;
};
