#pragma once

#include "KorvelUtilities/BGEngine/Controllers/Server/API/APIGameRecords.h"
#include "KorvelUtilities/BGEngine/Model/GameTypes.h"
#include "KorvelUtilities/BGEngine/Model/ProgressVersion.h"
#include "Platform/Core/DisposeBag.h"

namespace KorvelUtilities::BGEngine {

class IOnlineMultiplayerDelegate;
class ServerDependencies;

/// Sends one game's moves and private states, and stores every record that comes back in the user state.
class OnlineGameplayCommunicator {
public:
    OnlineGameplayCommunicator(ServerDependencies& server, const IOnlineMultiplayerDelegate& gameDelegate,
                               std::string gameId);

    Platform::DisposeBag& lifetime() { return disposables_; }

    void StartReceivingGameplayUpdatesFromOtherPlayers();

    /// This user's own move. `onRefused` is not called for a repeat whose first answer was lost.
    void SendPublicMoveToServer(const GameState& state, ProgressVersion version, std::function<void()> onRefused);

    /// A clean-up move. Every device sends one, and the server takes the first.
    void SendArbiterMoveToServer(const GameState& state, ProgressVersion version);
    void SendPrivateStateToServer(const GameState& state, ProgressVersion version);

private:
    Server::APIVersionedGameState CreateVersionedState(const GameState& state, ProgressVersion version) const;

    ServerDependencies& server_;
    const IOnlineMultiplayerDelegate& gameDelegate_;
    std::string gameId_;
    Platform::DisposeBag disposables_;
};

} // namespace KorvelUtilities::BGEngine
