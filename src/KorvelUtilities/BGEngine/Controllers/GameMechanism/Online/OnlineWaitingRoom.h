#pragma once

#include "KorvelUtilities/BGEngine/Model/RequestResultType.h"
#include "KorvelUtilities/Json/JsonTree.h"
#include "Platform/Streams/Observable.h"

namespace KorvelUtilities::BGEngine {

class ServerDependencies;

/// The requests and pushes of an online game that has not started.
class OnlineWaitingRoom {
public:
    OnlineWaitingRoom(ServerDependencies& server, std::string gameId);

    Platform::DisposeBag& lifetime() { return disposables_; }

    void StartReceivingMatchmakingUpdatesFromOtherPlayers();

    /// Stops following the room. A start or leave request under way still gets its result.
    void Close() { updates_.Dispose(); }

    Platform::Observable<RequestResultType> StartGame(Json::JsonTree initialGameState);
    Platform::Observable<RequestResultType> LeaveRoom();
    void UpdatePlayerConfig(const Json::JsonTree& playerConfig);

private:
    ServerDependencies& server_;
    std::string gameId_;
    Platform::DisposeBag updates_;
    Platform::DisposeBag disposables_;
};

} // namespace KorvelUtilities::BGEngine
