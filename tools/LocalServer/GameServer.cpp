#include "LocalServer/GameServer.h"

#include "LocalServer/Services.h"
#include "LocalServer/Wire/Protocol.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace LocalServer {
namespace {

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
std::vector<Fields> RequestsOf(const Fields& message) {
    std::vector<Fields> requests = message.Objects("requests");
    if (std::ranges::any_of(requests, [](const Fields& request) { return request.Text("request_id").empty(); })) {
        throw Failure(Status::malformed, "a request has no id");
    }
    return requests;
}

} // namespace

double SystemTime() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

GameServer::GameServer(Options options)
    : options_(std::move(options)),
      services_(std::make_unique<Services>(options_.dataFolder, options_.passwordCost, options_.log)) {}

GameServer::~GameServer() = default;

void GameServer::SetVersionPolicy(VersionPolicy versions) {
    services_->versions = std::move(versions);
}

std::vector<Delivery> GameServer::Receive(ConnectionId connection, std::span<const std::uint8_t> payload) {
    try {
        const Json message = Unpack(payload);
        HandleMessage(connection, Fields(message));
    } catch (const Failure& failure) {
        options_.log(std::string("Rejected a message: ") + failure.what());
        Send(connection, Rejection(failure.status()));
    } catch (const std::exception& error) {
        options_.log(std::string("Dropped a message: ") + error.what());
    }
    return std::exchange(outgoing_, {});
}

void GameServer::Disconnect(ConnectionId connection) {
    callers_.erase(connection);
}

void GameServer::HandleMessage(ConnectionId connection, const Fields& message) {
    const std::vector<Fields> requests = RequestsOf(message);
    callers_.insert_or_assign(connection, Identify(message.Object("header")));
    for (const Fields& request : requests) {
        HandleRequest(connection, request);
    }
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
    return services_->accounts.OwnerOfDevice(deviceId);
}

void GameServer::HandleRequest(ConnectionId connection, const Fields& request) {
    Aftermath aftermath;
    try {
        Send(connection, AnswerOnce(connection, request, aftermath));
    } catch (const std::exception& error) {
        options_.log(std::string("Rolled a request back: ") + error.what());
        Send(connection, Answer(request, Status::internalError));
        return;
    }
    for (const std::string& tokenDigest : aftermath.revokedTokens) {
        Evict(tokenDigest, connection);
    }
    for (const auto& change : aftermath.changedGames) {
        Push(change, connection);
    }
}

Json GameServer::AnswerOnce(ConnectionId connection, const Fields& request, Aftermath& aftermath) {
    Database& database = services_->database;
    Database::Transaction transaction(database);
    if (database.Execute("INSERT OR IGNORE INTO handled_requests VALUES (?)", {request.Text("request_id")}) == 0) {
        return Answer(request, Status::duplicate);
    }
    Json answer;
    try {
        answer = Answer(request, Status::ok, Run(connection, request, aftermath));
    } catch (const Failure& failure) {
        // Refusals are routine: all clean-up moves but the first get one.
        if (failure.status() != Status::refused) {
            options_.log(std::string("Failed a request: ") + failure.what());
        }
        answer = Answer(request, failure.status());
    }
    transaction.Commit();
    return answer;
}

Json GameServer::Run(ConnectionId connection, const Fields& request, Aftermath& aftermath) {
    const std::string type = request.Text("request_type");
    options_.vet(type);
    const auto caller = callers_.find(connection);
    RefuseUnless(caller != callers_.end(), "an earlier request of the message ended its session");
    return services_->Handle(type, {caller->second, request.Object("data"), options_.clock(), aftermath});
}

void GameServer::Push(const Aftermath::GameChange& change, ConnectionId cause) {
    const Game game = services_->games.Get(change.gameId);
    for (const std::string& userId : services_->games.UsersActiveIn(change.gameId)) {
        for (const auto& [connection, caller] : callers_) {
            if (caller.userId == userId && connection != cause) {
                Send(connection, Response(Status::ok, change.pushType, "", {{"game_state", game.RecordFor(userId)}}));
            }
        }
    }
}

/// The connection that ended the token knows of it, and would take the news for another device's doing.
void GameServer::Evict(const std::string& tokenDigest, ConnectionId cause) {
    std::erase_if(callers_, [&](const auto& entry) {
        const auto& [connection, caller] = entry;
        const bool usedToken = caller.tokenDigest == tokenDigest;
        if (usedToken && connection != cause) {
            Send(connection, Rejection(Status::anotherDevice));
        }
        return usedToken;
    });
}

void GameServer::Send(ConnectionId connection, const Json& response) {
    outgoing_.push_back({connection, Pack(response)});
}

} // namespace LocalServer
