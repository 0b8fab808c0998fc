#include "LocalServer/GameServer.h"

#include "LocalServer/Services.h"
#include "LocalServer/Wire/Protocol.h"
#include "LocalServer/Work/Handback.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

namespace LocalServer {
namespace {

/// A client sends its whole queue again every few seconds while it waits; beyond this many waiting
/// messages a connection is that far behind. Each later message holds the requests of the earlier ones
/// that are still unanswered, so the oldest is dropped.
constexpr std::size_t maxWaitingMessages = 4;
/// A message may hold a hundred thousand requests, a few seconds' work. Between turns of this many
/// the server takes up what other connections sent, and a new client's handshake waits for a turn at
/// each of its steps.
constexpr std::size_t requestsPerTurn = 16;
/// Building an answer takes time in proportion to its text, and a list of games whose configurations are as long as
/// they may be takes a few hundred kilobytes. A turn whose answers take this much text has taken milliseconds, and
/// ends, however few requests it answered.
constexpr std::size_t answerTextPerTurn = 256 << 10;

Json Response(std::string_view status, std::string_view type, const std::string& requestId, Json data) {
    return {{"status", status}, {"response_type", type}, {"request_id", requestId}, {"data", std::move(data)}};
}

Json Answer(const Fields& request, std::string_view status, Json data = nullptr) {
    return Response(status, ResponseType::answer, request.Text("request_id"), std::move(data));
}

Json Rejection(std::string_view status) {
    return Response(status, ResponseType::rejection, "", nullptr);
}

/// A request without an id cannot be answered, so it spoils its whole message.
void CheckRequests(const Fields& message) {
    const std::vector<Fields> requests = message.Objects("requests");
    if (std::ranges::any_of(requests, [](const Fields& request) { return request.Text("request_id").empty(); })) {
        throw Failure(Status::malformed, "a request has no id");
    }
}

} // namespace

double SystemTime() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

GameServer::GameServer(Options options)
    : options_(std::move(options)),
      services_(std::make_unique<Services>(options_.dataFolder, options_.log, options_.clock)),
      handback_(std::make_shared<Handback>()), room_(options_.messageBudget), leftovers_(options_.offload),
      faults_(options_.log, options_.clock) {}

GameServer::~GameServer() = default;

void GameServer::SetVersionPolicy(VersionPolicy versions) {
    services_->versions = std::move(versions);
}

std::vector<Delivery> GameServer::Receive(ConnectionId id, std::span<const std::uint8_t> payload) {
    Connection& connection = connections_[id];
    if (connection.messages.size() >= maxWaitingMessages) {
        faults_.Write("Dropped a message: its connection has too many waiting");
        room_.ReleaseWaiting(id, connection.messages.front());
        connection.messages.pop_front();
    }
    connection.messages.emplace_back(payload.begin(), payload.end());
    room_.HoldWaiting(id, connection.messages.back());
    if (!turns_.Holds(id)) {
        GoOn(id);
    }
    GoOnWithReported();
    LetInWaitingForRoom();
    return TakeOutgoing();
}

void GameServer::Disconnect(ConnectionId id) {
    const auto found = connections_.find(id);
    if (found == connections_.end()) {
        return;
    }
    Connection& connection = found->second;
    connection.isOpen = false;
    Abandon(id, connection);
    room_.Forget(id);
    if (connection.isIdle()) {
        connections_.erase(found);
    }
    if (room_.hasWaitingForRoom()) {
        handback_->WakeUp();
    }
}

std::shared_ptr<Leftovers> GameServer::TakeLeftovers(Connection& connection) {
    auto leftovers = std::make_shared<Leftovers>();
    leftovers->messages = std::exchange(connection.messages, {});
    leftovers->unpacking = std::exchange(connection.unpacking, nullptr);
    leftovers->requests = std::exchange(connection.requests, {});
    return leftovers;
}

/// One turn at a time, so that the transport takes up what came meanwhile before the next.
std::vector<Delivery> GameServer::Resume() {
    handback_->Woken();
    GoOnWithReported();
    LetInWaitingForRoom();
    if (const auto id = turns_.TakeNext(); id && connections_.contains(*id)) {
        GoOn(*id);
    }
    GoOnWithReported();
    LetInWaitingForRoom();
    if (!turns_.empty()) {
        handback_->WakeUp();
    }
    return TakeOutgoing();
}

void GameServer::SetWakeUp(std::function<void()> wakeUp) {
    handback_->SetWakeUp(std::move(wakeUp));
}

bool GameServer::MayRead(ConnectionId id) {
    return room_.MayRead(id);
}

bool GameServer::MayReadLong(ConnectionId /*connection*/) {
    return room_.MayReadLong();
}

std::optional<std::string> GameServer::UserOf(ConnectionId id) {
    const auto found = connections_.find(id);
    if (found == connections_.end() || !found->second.caller) {
        return std::nullopt;
    }
    return found->second.caller->userId;
}

/// Answers the connection's requests until it has none left or waits for a worker, or for one turn's
/// worth when other connections can have their turns meanwhile.
void GameServer::GoOn(ConnectionId id) {
    Connection& connection = connections_.at(id);
    turnAnswerText_ = 0;
    for (std::size_t answered = 0; !connection.isWaitingForWork && !connection.isWaitingForRoom;) {
        if (!connection.requests.empty()) {
            const bool isTurnOver = answered == requestsPerTurn || turnAnswerText_ >= answerTextPerTurn;
            if ((isTurnOver || room_.hasAnswersToHandOver()) && handback_->WakeUp()) {
                turns_.Join(id);
                return;
            }
            AnswerFirst(id, connection);
            ++answered;
        } else if (connection.unpacking) {
            Begin(id, connection);
        } else if (FinishMessage(id, connection); connection.messages.empty()) {
            break;
        } else if (room_.HasRoomToBegin(connection.messages.front())) {
            Begin(id, connection);
        } else {
            connection.isWaitingForRoom = true;
            room_.WaitForRoom(id);
        }
    }
    if (!connection.isOpen && connection.isIdle()) {
        connections_.erase(id);
    }
}

/// A job that runs at once reports before its connection has even begun to wait; hence the loop.
void GameServer::GoOnWithReported() {
    for (std::vector<ConnectionId> reported; !(reported = handback_->Take()).empty();) {
        for (const ConnectionId id : reported) {
            connections_.at(id).isWaitingForWork = false;
            GoOn(id);
        }
    }
}

const Bytes* GameServer::NextWaitingForRoom(ConnectionId id) const {
    const auto found = connections_.find(id);
    return found != connections_.end() && found->second.isWaitingForRoom ? &found->second.messages.front() : nullptr;
}

/// In the order in which they began to wait, for as long as the first has room.
void GameServer::LetInWaitingForRoom() {
    const auto nextWaiting = [this](ConnectionId id) { return NextWaitingForRoom(id); };
    while (const auto id = room_.TakeNextWithRoom(nextWaiting)) {
        connections_.at(*id).isWaitingForRoom = false;
        GoOn(*id);
    }
}

void GameServer::Begin(ConnectionId id, Connection& connection) {
    if (!connection.unpacking) {
        connection.unpackedBytes = room_.Begin(id, connection.messages.front());
        if (IsLong(connection.messages.front())) {
            UnpackOnWorker(id, connection);
            return;
        }
    }
    try {
        Json message;
        if (const auto unpacking = std::exchange(connection.unpacking, nullptr)) {
            if (unpacking->failure) {
                std::rethrow_exception(unpacking->failure);
            }
            message = std::move(unpacking->message);
        } else {
            const Bytes payload = std::move(connection.messages.front());
            connection.messages.pop_front();
            message = Unpack(payload);
        }
        CheckRequests(Fields(message));
        const Fields header = Fields(message).Object("header");
        Caller caller = Identify(header);
        connection.sender = services_->SenderOf(header.OptionalText("udid").value_or(""), caller, options_.clock());
        connection.caller = std::move(caller);
        for (Json& request : message.at("requests")) {
            connection.requests.push_back(std::move(request));
        }
    } catch (const Failure& failure) {
        faults_.Write(std::string("Rejected a message: ") + failure.what());
        Send(id, Rejection(failure.status()));
    } catch (const std::exception& error) {
        faults_.Write(std::string("Dropped a message: ") + error.what());
        ReleaseUnpacked(id, connection); // It was never unpacked.
    }
}

/// Its tree is freed by now, request by request: after a large one the allocator is asked to give the memory back.
void GameServer::FinishMessage(ConnectionId id, Connection& connection) {
    leftovers_.LetGo(nullptr, ReleaseUnpacked(id, connection));
}

std::size_t GameServer::ReleaseUnpacked(ConnectionId id, Connection& connection) {
    room_.ReleaseBegun(id, connection.unpackedBytes);
    return std::exchange(connection.unpackedBytes, 0);
}

void GameServer::UnpackOnWorker(ConnectionId id, Connection& connection) {
    connection.unpacking = std::make_shared<Unpacking>();
    HandToWorker(id, connection, UnpackingJob(connection.unpacking, std::move(connection.messages.front())));
    connection.messages.pop_front();
}

Caller GameServer::Identify(const Fields& header) {
    if (!services_->versions.Accepts(header.Text("version"))) {
        throw Failure(Status::wrongVersion, "the app is too old");
    }
    if (const auto token = header.OptionalText("login_token")) {
        if (auto holder = services_->accounts.HolderOfToken(*token)) {
            return std::move(*holder);
        }
        throw Failure(Status::anotherDevice, "its token is unknown or revoked");
    }
    const std::string deviceId = header.Text("udid");
    if (deviceId.empty()) {
        throw Failure(Status::malformed, "it names no device");
    }
    return services_->DeviceAccount(deviceId, options_.clock());
}

void GameServer::AnswerFirst(ConnectionId id, Connection& connection) {
    if (!connection.caller) {
        // An earlier request of the message ended its session. Its client keeps the rest, as it does
        // those of a message that is rejected for its token, and sends them again in its new session.
        DropMessageUnderWay(connection);
        return;
    }
    const Fields request(connection.requests.front());
    if (!connection.postponedWork) {
        TakeOver(id, connection, request.Text("request_id"));
    }
    PasswordWork work =
        connection.postponedWork ? *connection.postponedWork : PasswordWork(options_.passwordCost, options_.hashing);
    Aftermath aftermath;
    std::optional<Json> answer;
    try {
        answer = AnswerOnce(connection, request, work, aftermath);
    } catch (PasswordWork::Postponed& postponed) {
        Postpone(id, connection, std::move(work), std::move(postponed));
        return;
    } catch (const std::exception& error) {
        faults_.Write(std::string("Rolled a request back: ") + error.what());
        answer = Answer(request, Status::internalError);
        aftermath = {};
    }
    if (connection.postponedWork) {
        postponed_.Forget(connection.sender, request.Text("request_id"));
        connection.postponedWork.reset();
    }
    Send(id, *answer);
    connection.requests.pop_front();
    for (const std::string& tokenDigest : aftermath.revokedTokens) {
        Evict(tokenDigest, id);
    }
    for (const auto& change : aftermath.changedGames) {
        Push(change, id);
    }
}

/// A copy of a request that waits for its hash elsewhere: the client has moved on to this connection,
/// and sends here all that it has no answer to.
void GameServer::TakeOver(ConnectionId id, const Connection& connection, const std::string& requestId) {
    if (const auto holder = postponed_.HolderBesides(id, connection.sender, requestId)) {
        Abandon(*holder, connections_.at(*holder));
    }
}

/// What the connection sent and the server has not run: its client sends it again. A request that
/// waits for its hash has been rolled back, and so is not run either.
void GameServer::Abandon(ConnectionId id, Connection& connection) {
    ForgetPostponed(connection);
    for (const Bytes& message : connection.messages) {
        room_.ReleaseWaiting(id, message);
    }
    connection.isWaitingForRoom = false;
    leftovers_.LetGo(TakeLeftovers(connection), ReleaseUnpacked(id, connection));
}

void GameServer::DropMessageUnderWay(Connection& connection) {
    ForgetPostponed(connection);
    connection.requests.clear();
}

void GameServer::ForgetPostponed(Connection& connection) {
    if (connection.postponedWork) {
        postponed_.Forget(connection.sender, Fields(connection.requests.front()).Text("request_id"));
        connection.postponedWork.reset();
    }
}

Json GameServer::AnswerOnce(Connection& connection, const Fields& request, const PasswordWork& work,
                            Aftermath& aftermath) {
    const std::string requestId = request.Text("request_id");
    Database::Transaction transaction(services_->database);
    if (!services_->handledRequests.Note(connection.sender, connection.caller->userId, requestId, options_.clock())) {
        return Answer(request, Status::duplicate);
    }
    Json answer;
    try {
        if (!connection.postponedWork) {
            options_.vet(request.Text("request_type"));
        }
        answer = Answer(request, Status::ok, Run(connection, request, work, aftermath));
    } catch (const Failure& failure) {
        // Refusals are routine: all clean-up moves but the first get one.
        if (failure.status() != Status::refused) {
            faults_.Write(std::string("Failed a request: ") + failure.what());
        }
        answer = Answer(request, failure.status());
    }
    transaction.Commit();
    return answer;
}

Json GameServer::Run(const Connection& connection, const Fields& request, const PasswordWork& work,
                     Aftermath& aftermath) {
    return services_->Handle(request.Text("request_type"), {*connection.caller, request.Object("data"),
                                                            options_.clock(), aftermath, work, connection.sender});
}

/// Everything that the request did is rolled back by now; it runs again once a worker is done.
void GameServer::Postpone(ConnectionId id, Connection& connection, PasswordWork work,
                          PasswordWork::Postponed postponed) {
    if (!connection.postponedWork) {
        postponed_.Note(connection.sender, Fields(connection.requests.front()).Text("request_id"), id);
        connection.postponedWork = std::move(work);
    }
    HandToWorker(id, connection, std::move(postponed.job), postponed.knownAccount);
}

void GameServer::HandToWorker(ConnectionId id, Connection& connection, std::function<void()> job,
                              const std::optional<std::string>& knownAccount) {
    connection.isWaitingForWork = true;
    const auto done = [job = std::move(job), handback = handback_, id] {
        job();
        handback->Report(id);
    };
    options_.offload(SharedJob::Of(done, id, knownAccount));
}

void GameServer::Push(const Aftermath::GameChange& change, ConnectionId cause) {
    const Game game = services_->games.Get(change.gameId);
    for (const std::string& userId : services_->games.UsersActiveIn(change.gameId)) {
        for (const auto& [id, connection] : connections_) {
            if (connection.caller && connection.caller->userId == userId && id != cause) {
                Send(id, Response(Status::ok, change.pushType, "", {{"game_state", game.RecordFor(userId)}}));
            }
        }
    }
}

/// The connection that ended the token knows of it, and would take the news for another device's doing.
void GameServer::Evict(const std::string& tokenDigest, ConnectionId cause) {
    for (auto& [id, connection] : connections_) {
        if (connection.caller && connection.caller->tokenDigest == tokenDigest) {
            if (id != cause) {
                Send(id, Rejection(Status::anotherDevice));
            }
            connection.caller.reset();
        }
    }
}

void GameServer::Send(ConnectionId id, const Json& response) {
    if (connections_.at(id).isOpen) {
        const std::string text = response.dump();
        turnAnswerText_ += text.size();
        outgoing_.push_back({id, Gzip(text)});
        room_.HoldAnswer(id, outgoing_.back().payload);
    }
}

std::vector<Delivery> GameServer::TakeOutgoing() {
    for (const Delivery& delivery : outgoing_) {
        room_.ReleaseAnswer(delivery.connection, delivery.payload);
    }
    return std::exchange(outgoing_, {});
}

} // namespace LocalServer
