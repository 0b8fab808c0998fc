/*
 * Assembles a whole client over a given socket factory and keeps what its streams deliver.
 * Requests made on `api` pass through the sender to the communicator and its socket, and answers
 * return through the receiver, which shares that communicator. Building a `ClientStack` already
 * begins connecting, so the factory must be ready beforehand and must outlive it.
 */
#pragma once

#include "KorvelUtilities/BGEngine/Controllers/Server/API/ServerAccessPoint.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ConnectionEstablisher.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ObservableWebSocket.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ServerClock.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ServerCommunicator.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ServerRequestSender.h"
#include "Platform/Core/Log.h"

namespace KorvelUtilities::Server {

/// The client's parts, wired and started as the app does it, with nothing above the access point.
struct ClientStack {
    ClientStack(Platform::IWebSocketFactory& sockets, const std::string& url, const std::string& deviceId)
        : socket(url, sockets),
          communicator(
              socket, {}, [this] { return loginToken; }, ServerCommunicator::Configuration::production, deviceId) {
        communicator.StartReceivingMessagesAndManagingResends();
        establisher.EstablishConnection();
        establisher.BeginConnectionManagament();
    }

    bool isOpen() const { return socket.state() == Platform::WebSocketState::Open; }

    // Members are built in this order, whatever the constructor's list says, so each part stands
    // below those it is given.
    std::optional<std::string> loginToken;
    ObservableWebSocket socket;
    ConnectionEstablisher establisher{socket, ConnectionConfiguration::normal};
    ServerCommunicator communicator;
    ServerClock clock;
    ServerResponseReceiver receiver{communicator};
    ServerRequestSender sender{communicator, receiver, clock};
    ServerAccessPoint api{sender, receiver};
};

/// Subscribes to a stream and keeps what comes of it.
template <class T>
struct Recording {
    explicit Recording(const Platform::Observable<T>& stream) {
        stream.Subscribe(
            subscription, [this](const T& value) { values.push_back(value); },
            [this](const std::exception_ptr& exception) { error = Platform::Describe(exception); },
            [this] { hasCompleted = true; });
    }

    bool hasEnded() const { return hasCompleted || !error.empty(); }

    std::vector<T> values;
    std::string error;
    bool hasCompleted = false;
    // Declared last so that it is destroyed first, while the fields that the callbacks write to
    // still exist. Those callbacks hold `this`, so a recording must stay where it was built.
    Platform::DisposeBag subscription;
};

} // namespace KorvelUtilities::Server
