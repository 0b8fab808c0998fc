/*
 * Builds the server stack, from the socket up to the account logic, and starts it. The constructor
 * makes the objects and loads the stored token; ConnectAndMaintainConnection then puts the
 * listeners in place before it opens the connection. Once a connection is established, the
 * authenticator asks for the user state.
 */
#include "KorvelUtilities/BGEngine/Controllers/Server/ServerDependencies.h"

#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ConnectionEstablisher.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ObservableWebSocket.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ServerCommunicator.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ServerRequestSender.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/Store/ServerStore.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/User/RequestResult.h"
#include "KorvelUtilities/BGEngine/Controllers/Store/FileSystem.h"
#include "KorvelUtilities/Logging/KVLog.h"

namespace KorvelUtilities::BGEngine {

using namespace Server;

/// What lies between the typed access point and the network.
struct ServerDependencies::Transport {
    // The communicator reads the token through a callback, so a call sees what the store holds at
    // that moment, also after a login or logout.
    Transport(const ServerEnvironment& environment, const FileSystem& fileSystem, const ServerClock& clock)
        : store(fileSystem.authDataPath(), environment.keyStorage), socket(environment.url, environment.webSockets),
          connectionEstablisher(socket, ConnectionConfiguration::normal),
          communicator(
              socket, {}, [this] { return store.loginToken(); },
              environment.isDevelopment ? ServerCommunicator::Configuration::test
                                        : ServerCommunicator::Configuration::production,
              environment.deviceId),
          responseReceiver(communicator), requestSender(communicator, responseReceiver, clock) {
        try {
            store.Load();
        } catch (const std::exception& error) {
            // A first start that cannot write the file goes on without a token.
            Logging::KVLog::LogException(error);
        }
    }

    // The order of declaration is the order of construction: the establisher and the communicator
    // take the socket, the receiver takes the communicator, and the sender takes both of the
    // latter. Moving a member above one it is given would hand it an object that does not exist
    // yet.
    ServerStore store;
    ObservableWebSocket socket;
    ConnectionEstablisher connectionEstablisher;
    ServerCommunicator communicator;
    ServerResponseReceiver responseReceiver;
    ServerRequestSender requestSender;
};

// The order comes from the class, where `transport_` stands between the public members: it needs
// `clock` before it, and `api` and `auth` borrow its parts after it.
ServerDependencies::ServerDependencies(const ServerEnvironment& environment, const FileSystem& fileSystem)
    : cache(fileSystem, clock), userStateController(cache),
      transport_(std::make_unique<Transport>(environment, fileSystem, clock)),
      api(transport_->requestSender, transport_->responseReceiver),
      auth(userStateController, transport_->store, clock, api, transport_->communicator, transport_->socket),
      userInfoUpdater(cache, userStateController, api) {}

// Defined here because unique_ptr can delete Transport only where that type is complete.
ServerDependencies::~ServerDependencies() = default;

void ServerDependencies::ConnectAndMaintainConnection() {
    userInfoUpdater.FetchGameStatesWhenProgressIsUpdated();
    auth.StartProcessingGeneralErrorMessagesFromServer();
    transport_->communicator.StartReceivingMessagesAndManagingResends();

    auto& connection = transport_->connectionEstablisher;
    // Subscribed before EstablishConnection, so that the first connection cannot be missed.
    connection.connectionEstablished().Subscribe(disposables_, [this] { auth.InitializeUser(); });
    connection.EstablishConnection();
    connection.BeginConnectionManagament();
}

void ServerDependencies::StoreGameRecords(const Platform::Observable<GameStateResponseData>& records,
                                          Platform::Owner owner, std::function<void(std::exception_ptr)> onError) {
    // Only the game state of the answer is passed on. An empty `onError` is replaced by
    // IgnoreError, so the subscription gets a handler that can be called.
    records.Subscribe(
        owner, [this](const GameStateResponseData& data) { userStateController.UpdateActiveGame(data.gameState); },
        onError ? std::move(onError) : IgnoreError);
}

} // namespace KorvelUtilities::BGEngine
