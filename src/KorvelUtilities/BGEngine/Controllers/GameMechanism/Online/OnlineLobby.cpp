/*
 * Turns lobby requests into streams that end with one result, with failures and cancellations
 * delivered as values rather than errors. Joining and creating share one path: the game's id is
 * reserved, the request races against a timeout and the cancel signal, and the winner decides
 * whether a record is added or the request is undone. The reserved ids keep a game from being
 * joined twice at once. Subscriptions to the server belong to the lobby, so they do not depend on
 * the caller staying.
 */
#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/OnlineLobby.h"

#include "KorvelUtilities/BGEngine/Controllers/Server/ServerDependencies.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/User/RequestResult.h"
#include "KorvelUtilities/Base/System/Uuid.h"
#include "Platform/Streams/Timers.h"

namespace KorvelUtilities::BGEngine {

using Platform::Observable;
using enum RequestResultType;

namespace {

// Counts for joins and creations alike; fetching the list of games has no such limit.
constexpr double secondsToWaitForNewGame = 7;

} // namespace

void OnlineLobby::RefreshJoinableGames() {
    FetchJoinableGames(std::nullopt).Subscribe(disposables_, [this](const JoinableGamesResult& result) {
        // A failed refresh keeps the earlier list and signals nothing.
        if (result.requestResult == Success) {
            server_.userInfoUpdater.FetchUsernamesOfPlayersIn(result.games);
            joinableGames_ = result.games;
            joinableGamesUpdated_.OnNext();
        }
    });
}

Observable<JoinableGamesResult>
OnlineLobby::FetchJoinableGames(const std::optional<Server::APIMatchmakingConfiguration>& configuration,
                                const Signal& canceled) {
    const auto failed = Observable<JoinableGamesResult>::Return({Fail, {}});
    // Tested when the method is called, whereas AddNewGame tests when its stream is subscribed to.
    if (!server_.userStateController.isUserInitialized()) {
        return failed;
    }
    // The answer and the cancel signal race, and the first one wins. Errors become a Fail result
    // before the merge, so they take part in the race as well.
    return server_.api.SendGetJoinableGamesRequest(configuration)
        .Select([](const Server::JoinableGamesResponseData& answer) {
            return JoinableGamesResult{Success, answer.joinableGames};
        })
        .Catch([failed](const std::exception_ptr&) { return failed; })
        .MergeWith(canceled.Select([] {
            return JoinableGamesResult{Cancel, {}};
        }))
        .First();
}

Observable<JoinGameResult> OnlineLobby::JoinGame(const std::string& gameId, const Signal& canceled) {
    return AddNewGame(server_.api.SendJoinGameRequest(gameId), gameId, canceled);
}

Observable<JoinGameResult> OnlineLobby::JoinPrivateGame(const std::string& privateCode, const Signal& canceled) {
    Server::APIMatchmakingConfiguration filter;
    filter.privateCode = privateCode;
    // The cancel signal covers both steps, the search and the join. If several games match the
    // code, the first is joined.
    return FetchJoinableGames(filter, canceled).SelectMany([this, canceled](const JoinableGamesResult& found) {
        if (!found.games.empty()) {
            return JoinGame(found.games.front().gameId, canceled);
        }
        // A search that succeeds but finds nothing becomes Fail; only a canceled search stays
        // Cancel.
        return Observable<JoinGameResult>::Return({std::nullopt, found.requestResult == Cancel ? Cancel : Fail});
    });
}

Observable<CreateGameResult> OnlineLobby::CreateGame(const Server::APIMatchmakingConfiguration& configuration,
                                                     const Signal& canceled) {
    // The id is chosen here and not by the server, so even a creation that was never answered can
    // be undone by its id.
    const std::string gameId = Base::NewUuid();
    return AddNewGame(server_.api.SendCreateGameRequest(gameId, configuration), gameId, canceled);
}

bool OnlineLobby::IsAlreadyJoiningGame(const std::string& gameId) const {
    return std::ranges::count(joiningGames_, gameId) > 0;
}

Observable<JoinGameResult> OnlineLobby::AddNewGame(const Observable<Server::GameStateResponseData>& request,
                                                   const std::string& gameId, const Signal& canceled) {
    return Observable<JoinGameResult>::Create([=, this](const Platform::Observer<JoinGameResult>& observer) {
        const auto& user = server_.userStateController;
        // Subscribing twice for the same game, as after a double tap, gives the second subscriber
        // Fail without sending a request.
        if (!user.isUserInitialized() || user.ContainsActiveOnlineGameWithId(gameId) || IsAlreadyJoiningGame(gameId)) {
            YieldLast(observer, {gameId, Fail});
            return;
        }
        // Reserved before subscribing, because an outcome that arrives at once would otherwise
        // erase the id before it was added and leave it reserved for good.
        joiningGames_.push_back(gameId);
        AwaitOutcome(request, canceled).Subscribe(disposables_, [this, gameId, observer](const Outcome& outcome) {
            // Released before the result is delivered, so a subscriber may try the same game again
            // straight away.
            std::erase(joiningGames_, gameId);
            YieldLast(observer, {gameId, Apply(outcome, gameId)});
        });
    });
}

// An answer or an error settles the request. A timeout or cancellation leaves open whether the
// server carried it out, so these two ask for an undo.
Observable<OnlineLobby::Outcome> OnlineLobby::AwaitOutcome(const Observable<Server::GameStateResponseData>& request,
                                                           const Signal& canceled) {
    const auto answered = request
                              .Select([](const Server::GameStateResponseData& answer) {
                                  return Outcome{Success, answer.gameState, false};
                              })
                              .Catch([](const std::exception_ptr&) {
                                  return Observable<Outcome>::Return({Fail, std::nullopt, false});
                              });
    const auto timedOut = Platform::Timer(secondsToWaitForNewGame).Select([] {
        return Outcome{Fail, std::nullopt, true};
    });
    const auto calledOff = canceled.Select([] { return Outcome{Cancel, std::nullopt, true}; });
    // Whatever comes after the first outcome is dropped. An answer after eight seconds finds the
    // timeout already chosen, and its record is not added.
    return Observable<Outcome>::Merge({answered, timedOut, calledOff}).First();
}

RequestResultType OnlineLobby::Apply(const Outcome& outcome, const std::string& gameId) {
    if (outcome.mustUndo) {
        Undo(gameId);
    }
    if (outcome.record) {
        // The user may have gone during the wait, and then there is nowhere to add the game.
        if (!server_.userStateController.isUserInitialized()) {
            return Fail;
        }
        server_.userStateController.AddNewActiveOnlineGame(*outcome.record);
    }
    return outcome.result;
}

// The game is removed locally only once the server has accepted the leave request. If that request
// fails, the error is ignored and a game already present stays.
void OnlineLobby::Undo(const std::string& gameId) {
    // An init answer may have brought the game between the request and its undoing.
    const auto forgetGame = [&user = server_.userStateController, gameId] {
        if (user.ContainsActiveOnlineGameWithId(gameId)) {
            user.DeleteActiveGame(gameId);
        }
    };
    server_.api.SendLeaveMatchmakingRequest(gameId).Subscribe(disposables_, forgetGame, IgnoreError);
}

} // namespace KorvelUtilities::BGEngine
