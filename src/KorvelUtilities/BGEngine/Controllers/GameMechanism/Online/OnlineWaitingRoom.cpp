/*
 * Handles a game before its start: it stores pushed changes to the room and sends start, leave and
 * configuration requests. Two bags separate lifetimes, so that closing the room ends its updates
 * while a start or leave request can still finish and change the user's active games.
 */
#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/OnlineWaitingRoom.h"

#include "KorvelUtilities/BGEngine/Controllers/Server/ServerDependencies.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/User/RequestResult.h"

namespace KorvelUtilities::BGEngine {

OnlineWaitingRoom::OnlineWaitingRoom(ServerDependencies& server, std::string gameId)
    : server_(server), gameId_(std::move(gameId)) {
    // Nests the updates in the longer-lived bag, so ending the whole lifetime stops them too.
    updates_.AddTo(disposables_);
}

void OnlineWaitingRoom::StartReceivingMatchmakingUpdatesFromOtherPlayers() {
    server_.StoreGameRecords(server_.api.OtherPlayerLeftMatchmaking(gameId_), updates_);
    server_.StoreGameRecords(server_.api.OtherPlayerStartedGame(gameId_), updates_);
    server_.StoreGameRecords(server_.api.OtherPlayerJoinedGame(gameId_), updates_);
    server_.StoreGameRecords(server_.api.OtherPlayerUpdatedConfig(gameId_), updates_);
}

Platform::Observable<RequestResultType> OnlineWaitingRoom::StartGame(Json::JsonTree initialGameState) {
    // The initial state is sent with both indexes at zero, as version 0.0.
    return RequestResult(server_.api.SendStartGameRequest(gameId_, {std::move(initialGameState), 0, 0}), disposables_,
                         [&user = server_.userStateController](const Server::StartGameResponseData& answer) {
                             user.UpdateActiveGame(answer.gameState);
                         });
}

Platform::Observable<RequestResultType> OnlineWaitingRoom::LeaveRoom() {
    // The game is deleted only when the server has answered. The callback keeps its own copy of
    // the id and does not refer to the room.
    return RequestResult(server_.api.SendLeaveMatchmakingRequest(gameId_), disposables_,
                         [&user = server_.userStateController, gameId = gameId_] { user.DeleteActiveGame(gameId); });
}

void OnlineWaitingRoom::UpdatePlayerConfig(const Json::JsonTree& playerConfig) {
    // The answer counts as a room update, so Close stops a pending one from being stored.
    server_.StoreGameRecords(server_.api.SendUpdatePlayerConfigRequest(gameId_, playerConfig), updates_);
}

} // namespace KorvelUtilities::BGEngine
