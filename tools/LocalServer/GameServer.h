#pragma once

#include "LocalServer/IMessageHandler.h"
#include "LocalServer/Log.h"
#include "LocalServer/LogSummary.h"
#include "LocalServer/Request.h"
#include "LocalServer/Serving/Leftovers.h"
#include "LocalServer/Serving/MessageRoom.h"
#include "LocalServer/Serving/PostponedRequests.h"
#include "LocalServer/Serving/TurnLine.h"
#include "LocalServer/Storage/PasswordHashing.h"
#include "LocalServer/Storage/Secrets.h"
#include "LocalServer/VersionPolicy.h"
#include "LocalServer/Work/WorkerPool.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

namespace LocalServer {

class Handback;
class Services;

/// The time of day in Unix seconds.
double SystemTime();

/// The server without its socket: messages go in, answers and pushes come out. Every request is
/// one transaction, committed before its answer is returned, and is run only once however often its
/// sender sends it.
///
/// A connection's requests are answered one after another, in the order they came, for each may
/// depend on the ones before. One that has to hash a password waits for a worker, and only its own
/// connection waits with it: the others go on meanwhile. So it does while a worker unpacks a long
/// message. Connections with many requests take turns, one turn for each call of Resume. A turn ends
/// early once its answers take mebibytes, so that the transport has them before more are built.
///
/// A request that waits for its hash has done nothing yet. A copy of it that comes meanwhile, on
/// another connection, takes over: it runs in its place and gets the answer, and what the first
/// connection had not run yet is dropped, for the client sends it all again with the copy.
///
/// What the connections sent and the server has not answered yet shares one budget of memory, with the
/// answers until the transport takes them. A message that does not fit waits to be begun, and the
/// connections that hold the most are not read meanwhile.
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
        /// Where passwords are hashed and long messages unpacked. By default at once, on the serving
        /// thread, which suits only tests.
        Offload offload = [](const std::function<void()>& job) { job(); };
        /// Where the workers have passwords hashed.
        std::shared_ptr<const PasswordHashing> hashing = std::make_shared<const PasswordHashing>();
        /// What waiting and unpacked messages may take together, in bytes.
        std::size_t messageBudget = 128 << 20;
    };

    explicit GameServer(Options options);
    ~GameServer() override;

    void SetVersionPolicy(VersionPolicy versions);

    std::vector<Delivery> Receive(ConnectionId connection, std::span<const std::uint8_t> payload) override;
    void Disconnect(ConnectionId connection) override;
    std::vector<Delivery> Resume() override;
    void SetWakeUp(std::function<void()> wakeUp) override;
    bool MayRead(ConnectionId connection) override;
    bool MayReadLong(ConnectionId connection) override;
    std::optional<std::string> UserOf(ConnectionId connection) override;

private:
    struct Connection {
        /// The user of its last accepted message; none before, and none once that token is revoked.
        std::optional<Caller> caller;
        /// Whose request ids the ones of that message are.
        std::string sender;
        /// Messages, as they came, that wait for the one under way.
        std::deque<Bytes> messages;
        /// What is left of the message under way, first to be answered first.
        std::deque<Json> requests;
        /// The password work of the first of those, once it has been postponed, for its next run.
        std::optional<PasswordWork> postponedWork;
        /// The next message, when it is unpacked by a worker.
        std::shared_ptr<Unpacking> unpacking;
        /// What the message under way is reckoned to take, unpacked, from when it was begun.
        std::size_t unpackedBytes = 0;
        bool isWaitingForWork = false;
        /// Whether its next message waits for room in the budget.
        bool isWaitingForRoom = false;
        bool isOpen = true;

        bool isIdle() const {
            return messages.empty() && requests.empty() && !postponedWork && !unpacking && !isWaitingForWork;
        }
    };

    void GoOn(ConnectionId id);
    void GoOnWithReported();
    const Bytes* NextWaitingForRoom(ConnectionId id) const;
    void LetInWaitingForRoom();
    void Begin(ConnectionId id, Connection& connection);
    void FinishMessage(ConnectionId id, Connection& connection);
    std::size_t ReleaseUnpacked(ConnectionId id, Connection& connection);
    static std::shared_ptr<Leftovers> TakeLeftovers(Connection& connection);
    void UnpackOnWorker(ConnectionId id, Connection& connection);
    Caller Identify(const Fields& header);
    void AnswerFirst(ConnectionId id, Connection& connection);
    void TakeOver(ConnectionId id, const Connection& connection, const std::string& requestId);
    void Abandon(ConnectionId id, Connection& connection);
    void DropMessageUnderWay(Connection& connection);
    void ForgetPostponed(Connection& connection);
    Json AnswerOnce(Connection& connection, const Fields& request, const PasswordWork& work, Aftermath& aftermath);
    Json Run(const Connection& connection, const Fields& request, const PasswordWork& work, Aftermath& aftermath);
    void Postpone(ConnectionId id, Connection& connection, PasswordWork work, PasswordWork::Postponed postponed);
    void HandToWorker(ConnectionId id, Connection& connection, std::function<void()> job,
                      const std::optional<std::string>& knownAccount = std::nullopt);
    void Push(const Aftermath::GameChange& change, ConnectionId cause);
    void Evict(const std::string& tokenDigest, ConnectionId cause);
    void Send(ConnectionId connection, const Json& response);
    std::vector<Delivery> TakeOutgoing();

    Options options_;
    std::unique_ptr<Services> services_;
    std::shared_ptr<Handback> handback_;
    std::map<ConnectionId, Connection> connections_;
    TurnLine turns_;
    MessageRoom room_;
    PostponedRequests postponed_;
    LeftoverDisposal leftovers_;
    /// Of what goes wrong with messages and requests.
    LogSummary faults_;
    std::vector<Delivery> outgoing_;
    /// The text of the answers built in the turn under way.
    std::size_t turnAnswerText_ = 0;
};

} // namespace LocalServer
