#pragma once

#include "LocalServer/GameServer.h"
#include "LocalServer/Work/JobQueue.h"
#include "Support/Engine/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <deque>

using LocalServer::Json;

/// A device that speaks the protocol by hand.
struct Peer {
    /// The next request, under an id of its own.
    Json Request(const std::string& type, Json data = Json::object());
    Json Message(const std::vector<Json>& requests) const;

    std::string deviceId;
    LocalServer::ConnectionId connection = 0;
    std::string version = "1.0.0";
    Json token;
    std::string userId;
    /// What has arrived and has not been taken as an answer.
    std::deque<Json> inbox;
    int requestCount = 0;
};

/// The server's logic on a hand-driven clock, with three devices that have sent their first request.
class ServerFixture : public testing::Test {
protected:
    ServerFixture();

    void Restart();
    void Deliver(Peer& peer, const LocalServer::Bytes& payload);
    /// Does the oldest held job, and delivers what the server then sends.
    void FinishJob();
    /// Delivers what the server sends when it goes on with what it put off.
    void Resume();
    /// Takes the last thing that the peer got in return.
    Json Exchange(Peer& peer, const Json& message);

    std::string StatusOf(Peer& peer, const std::string& type, Json data = Json::object());
    /// The data of an answer that must be a success.
    Json Ask(Peer& peer, const std::string& type, Json data = Json::object());
    /// Empties the inbox, and gives the response type of each thing in it.
    static std::vector<std::string> TakePushes(Peer& peer);

    void SignUp(Peer& peer, const std::string& email, const std::string& password);

    static Json Increment(std::optional<int> points, bool hasWon = false);
    static Json NewGame(const std::string& gameId, int seats = 2, bool isPrivate = false);
    static Json State(int move, const Peer& onTurn, const std::string& stage = "Playing", int action = 0);
    /// Game "g", with 60 seconds a move and a reserve of 100, and Ann on turn.
    void StartGameOfThree();

    TemporaryFolder folder;
    double now = 1'700'000'000;
    /// The jobs that the server hands to workers are done at once, unless they are held, and then in the
    /// order in which workers would take them. Either way they are counted.
    bool holdsWork = false;
    LocalServer::JobQueue heldJobs;
    int jobCount = 0;
    /// For the server of the next Restart.
    std::size_t messageBudget = LocalServer::GameServer::Options().messageBudget;
    std::vector<std::string> log;
    std::optional<LocalServer::GameServer> server;
    Peer ann{"device-of-ann", 1};
    Peer bob{"device-of-bob", 2};
    Peer eve{"device-of-eve", 3};

private:
    void TakeJob(std::function<void()> job);
    void Route(const std::vector<LocalServer::Delivery>& deliveries);
};
