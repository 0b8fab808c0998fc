/*
 * Queues requests, sends the whole queue as one compressed JSON message, and sorts what comes
 * back. Payloads go from the socket to the unpacker, whose results reach `Receive` in the same
 * order; there an answer to the oldest request removes it from the queue, and subscribers hear of
 * answers, pushes and rejections. Requests that stay queued go out again with the next send or
 * timer tick, so the server may see the same id more than once.
 */
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ServerCommunicator.h"

#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ObservableWebSocket.h"
#include "KorvelUtilities/Base/System/Enum.h"
#include "KorvelUtilities/Base/System/Uuid.h"
#include "KorvelUtilities/Json/JsonSerializer.h"
#include "KorvelUtilities/Logging/KVLog.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Scheduler.h"
#include "Platform/Core/Services/ISystem.h"
#include "Platform/Streams/Timers.h"

#include <fmt/format.h>

#include <iterator>

namespace KorvelUtilities::Server {

using Json::JsonTree;
using Logging::KVLog;

namespace {

/// Nothing when the member is absent. Null reads as the empty text, and any other value as it is written.
std::optional<std::string> MemberAsText(const JsonTree& object, std::string_view name) {
    const auto member = object.Find(name);
    if (!member) {
        return std::nullopt;
    }
    try {
        return Json::FromJson<std::string>(*member);
    } catch (const Json::JsonException&) {
        return member->ToString();
    }
}

} // namespace

ServerCommunicator::ServerCommunicator(ObservableWebSocket& socket, Base::DataCompressor dataCompressor,
                                       LoginTokenGetter getLoginToken, Configuration configuration,
                                       std::optional<std::string> deviceId)
    : socket_(socket), dataCompressor_(dataCompressor), getLoginToken_(std::move(getLoginToken)),
      configuration_(configuration), deviceId_(std::move(deviceId)) {}

void ServerCommunicator::StartReceivingMessagesAndManagingResends() {
    socket_.messageReceived().Subscribe(disposables_, [this](const std::string& payload) {
        // Each payload needs exactly one entry here, in the order of the `Unpack` calls, because
        // `Receive` pairs results with entries by position alone.
        unpackingFrom_.push_back(connectionNumber_);
        unpacker_.Unpack(payload);
    });
    socket_.connectionOpened().Subscribe(disposables_, [this] {
        // The number starts at 0, so the first connection is 1. If a payload of connection 1 is
        // parsed after connection 2 has opened, its entry says 1 and it is not counted against
        // connection 2.
        ++connectionNumber_;
        unusableMessages_.Reset();
    });
    RestartResendTimer();
}

void ServerCommunicator::SendRequest(Request request) {
    SendRequests({std::move(request)});
}

void ServerCommunicator::SendRequests(std::vector<Request> requests) {
    if (blockSendingRequests_) {
        return;
    }
    std::ranges::move(requests, std::back_inserter(requestQueue_));
    SendQueue();
}

void ServerCommunicator::BlockCommunicationPermanently() {
    // Both steps are needed: the flag stops only new requests, while the timer calls `SendQueue`,
    // which does not look at the flag.
    blockSendingRequests_ = true;
    resendTimer_.Dispose();
}

void ServerCommunicator::StartNewSession() {
    sessionId_ = CreateNewSessionId();
}

std::string ServerCommunicator::CreateNewSessionId() {
    return Base::NewUuid();
}

void ServerCommunicator::SendQueue() {
    // Every send starts the wait anew. With an interval of 5 seconds, a request sent 3 seconds
    // into the wait moves the next repeat from second 5 to second 8.
    RestartResendTimer();
    // The header is made afresh for each send, so a repeated request goes out with the current
    // session id and login token. The queue is copied, not emptied; only `TryDequeue` removes
    // requests.
    const auto text = Json::ToJson(Message{CreateHeader(), requestQueue_}).ToIndentedString();
    socket_.SendAsync(dataCompressor_.Compress(text));
}

Header ServerCommunicator::CreateHeader() const {
    return {.version = Platform::Engine::Current().services().system.appVersion(),
            .udid = deviceId_,
            .sessionId = sessionId_,
            .loginToken = getLoginToken_(),
            .platform = std::string(ServerConstants::currentPlatformId),
            .debug = Base::ValueAsString(configuration_.debugType)};
}

void ServerCommunicator::RestartResendTimer() {
    resendTimer_.Dispose();
    resendTimer_ = Platform::Interval(configuration_.resendInterval).Subscribe(disposables_, [this] {
        if (!requestQueue_.empty()) {
            SendQueue();
        }
    });
}

void ServerCommunicator::Receive(MessageUnpacker::Unpacked unpacked) {
    // Taken before any return below, since a result that left its entry behind would shift the
    // pairing of all later ones.
    const bool isFromThisConnection = unpackingFrom_.front() == connectionNumber_;
    unpackingFrom_.pop_front();
    if (const auto* failure = std::get_if<std::exception_ptr>(&unpacked)) {
        KVLog::LogWarning("Failed to parse server response");
        KVLog::LogException(*failure);
        CountUnusable(isFromThisConnection);
        return;
    }
    const JsonTree* object = &std::get<JsonTree>(unpacked);
    const auto requestId = MemberAsText(*object, ResponsePropertyKey::requestId);
    const auto type = MemberAsText(*object, ResponsePropertyKey::type);
    const auto status = MemberAsText(*object, ResponsePropertyKey::status);
    if (!requestId || !type) {
        CountUnusable(isFromThisConnection);
        return;
    }

    // A rejection of the whole message names no request, so nothing is dequeued and the timer
    // sends the queue again. Without a status it is dropped.
    if (requestId->empty() && type == ResponseTypes::rejected.code) {
        if (status) {
            generalMessageErrorReceived_.OnNext(*status);
        }
        return;
    }

    // An id that is not at the head is handed on only if it carries a status. With A and B queued,
    // an answer to B is logged and passed to subscribers, while both stay queued; a duplicate
    // status skips the log. Pushes have an empty id and never touch the queue.
    if (!requestId->empty() && !TryDequeue(*requestId)) {
        if (!status) {
            return;
        }
        if (status != ResponseStatus::duplicate.code) {
            LogUnexpectedOrder(*requestId);
        }
    }
    messageReceived_.OnNext(
        {status.value_or(""), *type, *requestId, object->TryGetValueOrDefault(ResponsePropertyKey::data)});
}

void ServerCommunicator::CountUnusable(bool isFromThisConnection) {
    // The connection is tested first, so a late message does not even reach the count.
    if (isFromThisConnection && unusableMessages_.Add(Platform::Engine::Current().scheduler().now())) {
        socket_.CutOff(std::string(unusableMessagesError));
    }
}

bool ServerCommunicator::TryDequeue(const std::string& requestId) {
    if (requestQueue_.empty() || requestQueue_.front().id != requestId) {
        return false;
    }
    requestQueue_.erase(requestQueue_.begin());
    return true;
}

void ServerCommunicator::LogUnexpectedOrder(const std::string& requestId) const {
    std::vector<std::string_view> queuedIds;
    for (const auto& request : requestQueue_) {
        queuedIds.push_back(request.id);
    }
    KVLog::LogError("UnexpectedResponseMessageOrder",
                    fmt::format("Response received in unexpected order.\nRequest queue: {}.\n"
                                "Received requestId in response: {}",
                                fmt::join(queuedIds, "  |  "), requestId));
}

} // namespace KorvelUtilities::Server
