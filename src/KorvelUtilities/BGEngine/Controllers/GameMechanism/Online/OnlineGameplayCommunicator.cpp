/*
 * Serializes one game's states, sends them with their versions, and passes the returned records to
 * the server dependencies for storing. Pushes about other players take the same path as answers to
 * requests, so nothing here hands a record to the caller directly. The one thing reported back is
 * the refusal of the user's own move. Subscriptions live in one bag, whose disposal ends them
 * together.
 */
#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/OnlineGameplayCommunicator.h"

#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/IOnlineMultiplayerDelegate.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/NetworkMessageException.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/ServerDependencies.h"

namespace KorvelUtilities::BGEngine {

namespace {

// An exception pointer cannot be inspected directly, so the error is thrown again to learn its
// type.
bool IsRefusal(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Server::NetworkMessageException& exception) {
        // The duplicate status answers a repeated move the server already has. Taking it for a
        // refusal would roll back a move that counts.
        return exception.status() != Server::ResponseStatus::duplicate.code;
    } catch (const std::exception&) {
        // Other errors do not show that the server turned the move down, so the move is kept.
        return false;
    }
}

} // namespace

// The server and the delegate are held by reference and must outlive this object.
OnlineGameplayCommunicator::OnlineGameplayCommunicator(ServerDependencies& server,
                                                       const IOnlineMultiplayerDelegate& gameDelegate,
                                                       std::string gameId)
    : server_(server), gameDelegate_(gameDelegate), gameId_(std::move(gameId)) {}

void OnlineGameplayCommunicator::StartReceivingGameplayUpdatesFromOtherPlayers() {
    server_.StoreGameRecords(server_.api.OtherPlayerMadeMove(gameId_), disposables_);
    server_.StoreGameRecords(server_.api.OtherPlayerLeftGame(gameId_), disposables_);
    server_.StoreGameRecords(server_.api.OtherPlayerTimedOut(gameId_), disposables_);
}

void OnlineGameplayCommunicator::SendPublicMoveToServer(const GameState& state, ProgressVersion version,
                                                        std::function<void()> onRefused) {
    // The same versioned state fills both parts of the move data, whereas an arbiter move leaves
    // the second part empty.
    const auto versionedState = CreateVersionedState(state, version);
    server_.StoreGameRecords(server_.api.SendMakeMoveRequest(gameId_, {versionedState, versionedState}), disposables_,
                             [onRefused = std::move(onRefused)](const std::exception_ptr& error) {
                                 if (IsRefusal(error)) {
                                     onRefused();
                                 }
                             });
}

// No error handler is passed, since a refusal is the normal outcome for every device but the
// first.
void OnlineGameplayCommunicator::SendArbiterMoveToServer(const GameState& state, ProgressVersion version) {
    const Server::APIMoveData moveData{CreateVersionedState(state, version), std::nullopt};
    server_.StoreGameRecords(server_.api.SendMakeMoveRequest(gameId_, moveData), disposables_);
}

void OnlineGameplayCommunicator::SendPrivateStateToServer(const GameState& state, ProgressVersion version) {
    const auto privateState = CreateVersionedState(state, version);
    server_.StoreGameRecords(server_.api.SendUpdatePrivateStateRequest(gameId_, privateState), disposables_);
}

// Splits the version into its two indexes, so version 5.2 travels as move index 5 and action index
// 2.
Server::APIVersionedGameState OnlineGameplayCommunicator::CreateVersionedState(const GameState& state,
                                                                               ProgressVersion version) const {
    return {gameDelegate_.SerializeState(state), version.moveIndex, version.actionIndex};
}

} // namespace KorvelUtilities::BGEngine
