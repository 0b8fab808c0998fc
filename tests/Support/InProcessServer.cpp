/*
 * Runs the server's logic inside the test and carries its answers to the connected lines. Accept
 * files a callback under a new connection number, Receive hands each resulting delivery to the
 * callback of its connection, and Disconnect removes it. Stop destroys only the server object, so
 * the folder, clock offset, scripted refusals and log carry over to the next Start.
 */
#include "Support/InProcessServer.h"

#include "LocalServer/GameServer.h"
#include "LocalServer/Wire/Protocol.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Services/ISystem.h"
#include "Support/Mailbox.h"

#include <algorithm>

InProcessServer::InProcessServer() {
    Start();
}

InProcessServer::~InProcessServer() = default;

InProcessLine& InProcessServer::line(int client) {
    // The map builds each line in place and never moves it, so references stay valid as clients
    // are added.
    return lines_.try_emplace(client, *this).first->second;
}

bool InProcessServer::isQuiet() const {
    return std::ranges::all_of(lines_, [](const auto& entry) { return entry.second.isQuiet(); });
}

void InProcessServer::Stop() {
    // The lines drop first, because hanging up calls Disconnect on a server that must still exist.
    for (auto& [client, line] : lines_) {
        line.Drop();
    }
    server_.reset();
}

void InProcessServer::Start() {
    if (isRunning()) {
        return;
    }
    server_ = std::make_unique<LocalServer::GameServer>(
        LocalServer::GameServer::Options{.dataFolder = dataFolder(),
                                         .clock = [this] { return Now(); },
                                         .log = [this](const std::string& line) { log_.push_back(line); },
                                         .passwordCost = LocalServer::PasswordCost::Minimal,
                                         .vet = [this](const std::string& type) { FailIfScripted(type); }});
}

void InProcessServer::Restart() {
    Stop();
    Start();
}

void InProcessServer::RefuseNext(const std::string& requestType, const std::string& status) {
    scriptedStatuses_.emplace(requestType, status);
}

std::vector<std::string> InProcessServer::mails() const {
    return MailsOf(dataFolder());
}

std::string InProcessServer::SecretInLastMail() const {
    return SecretInLastMailOf(dataFolder());
}

LocalServer::ConnectionId InProcessServer::Accept(Receiver receiver) {
    // Numbers count up from 1 and continue across restarts, so an old number never points to a new
    // connection.
    receivers_.emplace(++lastConnection_, std::move(receiver));
    return lastConnection_;
}

void InProcessServer::Receive(LocalServer::ConnectionId connection, const LocalServer::Bytes& payload) {
    // Handed over before each message, so a changed policy also reaches a server that is already
    // running.
    server_->SetVersionPolicy(versions_);
    for (const LocalServer::Delivery& delivery : server_->Receive(connection, payload)) {
        receivers_.at(delivery.connection)(delivery.payload);
    }
}

void InProcessServer::Disconnect(LocalServer::ConnectionId connection) {
    receivers_.erase(connection);
    server_->Disconnect(connection);
}

// Needs a current engine, whose system clock supplies the time.
double InProcessServer::Now() const {
    const auto deviceTime = Platform::Engine::Current().services().system.utcNow();
    return std::chrono::duration<double>(deviceTime.time_since_epoch()).count() + clockOffset_;
}

void InProcessServer::FailIfScripted(const std::string& requestType) {
    if (scriptedStatuses_.contains(requestType)) {
        // Equal keys keep their order of insertion, so the oldest refusal is used up first. With
        // "105" and then "107" scripted for a type, its first request fails with 105, the second
        // with 107, and the third passes.
        const auto script = scriptedStatuses_.extract(scriptedStatuses_.lower_bound(requestType));
        throw LocalServer::Failure(script.mapped(), "the test asked for it");
    }
}
