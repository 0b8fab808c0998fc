#pragma once

#include "KorvelUtilities/BGEngine/Controllers/Server/API/ResponseData.h"
#include "KorvelUtilities/BGEngine/Model/RequestResultType.h"
#include "Platform/Streams/Subject.h"

namespace KorvelUtilities::BGEngine {

class ServerDependencies;

struct JoinGameResult {
    /// None when a private key found no game.
    std::optional<std::string> gameId;
    RequestResultType requestResult = RequestResultType::Fail;
};

using CreateGameResult = JoinGameResult;

struct JoinableGamesResult {
    RequestResultType requestResult = RequestResultType::Fail;
    std::vector<Server::APIGameState> games;
};

/// Finds, joins and creates online games. Each returned stream sends its request when subscribed and yields one
/// result, `Fail` while there is no user. A join or creation that has been sent takes effect even if the subscriber
/// goes; one that is canceled or takes too long is undone.
class OnlineLobby {
public:
    using Signal = Platform::Observable<Platform::Unit>;

    explicit OnlineLobby(ServerDependencies& server) : server_(server) {}

    /// The games of the last successful refresh.
    std::vector<Server::APIGameState> joinableGames() const { return joinableGames_; }
    Signal joinableGamesUpdated() const { return joinableGamesUpdated_; }
    void RefreshJoinableGames();

    Platform::Observable<JoinableGamesResult>
    FetchJoinableGames(const std::optional<Server::APIMatchmakingConfiguration>& configuration,
                       const Signal& canceled = {});

    Platform::Observable<JoinGameResult> JoinGame(const std::string& gameId, const Signal& canceled = {});
    Platform::Observable<JoinGameResult> JoinPrivateGame(const std::string& privateCode, const Signal& canceled = {});
    Platform::Observable<CreateGameResult> CreateGame(const Server::APIMatchmakingConfiguration& configuration,
                                                      const Signal& canceled = {});

    bool IsAlreadyJoiningGame(const std::string& gameId) const;
    /// A join or a creation waits for its answer, which ends within a few seconds.
    bool isJoiningAnyGame() const { return !joiningGames_.empty(); }

private:
    /// How the wait for a join or creation ended.
    struct Outcome {
        RequestResultType result;
        std::optional<Server::APIGameState> record;
        bool mustUndo;
    };

    Platform::Observable<JoinGameResult> AddNewGame(const Platform::Observable<Server::GameStateResponseData>& request,
                                                    const std::string& gameId, const Signal& canceled);
    static Platform::Observable<Outcome>
    AwaitOutcome(const Platform::Observable<Server::GameStateResponseData>& request, const Signal& canceled);
    RequestResultType Apply(const Outcome& outcome, const std::string& gameId);
    void Undo(const std::string& gameId);

    ServerDependencies& server_;
    std::vector<std::string> joiningGames_;
    std::vector<Server::APIGameState> joinableGames_;
    Platform::Subject<> joinableGamesUpdated_;
    Platform::DisposeBag disposables_;
};

} // namespace KorvelUtilities::BGEngine
