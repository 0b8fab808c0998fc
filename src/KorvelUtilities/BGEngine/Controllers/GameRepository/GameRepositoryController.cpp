/*
 * Keeps the repository's games in step with the local store and with the user's online record, and
 * turns the changes into streams. Local games come from the store or from a caller, while online
 * games come and go with the events of `userStateController_`. For both kinds the repository is
 * changed before the subject emits, so a listener that reads the repository finds the new list.
 * The count signals merge these subjects, and `InAnyOnlineGame` uses them to follow the per-game
 * signals of whichever games are listed.
 */
#include "KorvelUtilities/BGEngine/Controllers/GameRepository/GameRepositoryController.h"

#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/APIExtensions.h"
#include "KorvelUtilities/BGEngine/Controllers/GameRepository/GameRepository.h"
#include "KorvelUtilities/BGEngine/Controllers/GameRepository/IGameFactory.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/User/UserStateController.h"
#include "KorvelUtilities/BGEngine/Controllers/Store/LocalGamesStore.h"
#include "KorvelUtilities/Base/Collections/DictionaryExtensions.h"
#include "KorvelUtilities/Logging/KVLog.h"

namespace KorvelUtilities::BGEngine {

using Logging::KVLog;
using Platform::Observable;
using Platform::unit;
using Signal = GameRepositoryController::Signal;

GameRepositoryController::GameRepositoryController(const UserStateController& userStateController,
                                                   GameRepository& gameRepository,
                                                   const LocalGamesStore& localGamesStore, IGameFactory& gameFactory)
    : userStateController_(userStateController), gameRepository_(gameRepository), localGamesStore_(localGamesStore),
      gameFactory_(gameFactory) {}

void GameRepositoryController::LoadActiveLocalGames() {
    for (const auto& data : localGamesStore_.LoadAllGames()) {
        std::shared_ptr<LocalGame> game;
        try {
            game = gameFactory_.CreateLocalGame(data);
        } catch (const std::exception& error) {
            KVLog::LogError("UnreadableLocalGame", "gameId: " + data.gameId + ". " + error.what());
            // Without this the next load would meet the same unreadable game again. The `continue`
            // then skips the add, as `game` is still null, and the remaining games load as usual.
            localGamesStore_.DeleteGameWithId(data.gameId);
            continue;
        }
        AddLocalGame(game);
    }
}

std::shared_ptr<LocalGame> GameRepositoryController::AddNewLocalGame(const LocalGameData& data) {
    localGamesStore_.SaveGame(data);
    // If this throws, the exception reaches the caller and nothing is added or announced. The
    // saved data stays in the store, where `LoadActiveLocalGames` tries it again.
    auto game = gameFactory_.CreateLocalGame(data);
    AddLocalGame(game);
    return game;
}

void GameRepositoryController::AddLocalGame(const std::shared_ptr<LocalGame>& game) {
    gameRepository_.AddLocalGameToActiveMatches(game);
    localGameAdded_.OnNext(game);
}

void GameRepositoryController::DeleteLocalGame(const std::string& gameId) {
    // This pointer keeps the game alive after the repository drops it, so that it can still be
    // announced at the end.
    const auto game = Base::TryGetValueOrDefault(gameRepository_.localGames(), gameId, nullptr);
    if (!game) {
        KVLog::LogError("Game doesn't exist",
                        "Trying to delete local game from repository, but the game doesn't exist. gameId: " + gameId);
        return;
    }
    gameRepository_.DeleteLocalGameFromActiveMatches(game->id());
    localGamesStore_.DeleteGameWithId(game->id());
    localGameRemoved_.OnNext(game);
}

std::shared_ptr<LocalGame> GameRepositoryController::AddNewTutorialGame(const LocalGameData& data) {
    gameRepository_.SetTutorialGame(gameFactory_.CreateLocalGame(data));
    return gameRepository_.tutorialGame();
}

void GameRepositoryController::DeleteTutorialGame() {
    gameRepository_.DeleteTutorialGame();
}

void GameRepositoryController::StartSyncingListOfOnlineGames() {
    // Both handlers ask the repository first. An id that is added twice keeps its existing game
    // object, and the removal of an unlisted id does nothing.
    userStateController_.gameAdded().Subscribe(disposables_, [this](const std::string& gameId) {
        if (!gameRepository_.OnlineGameExists(gameId)) {
            CreateOnlineGameAndAddItToActiveMatches(gameId);
        }
    });
    userStateController_.gameRemoved().Subscribe(disposables_, [this](const std::string& gameId) {
        if (gameRepository_.OnlineGameExists(gameId)) {
            DeleteOnlineGame(gameId);
        }
    });
}

void GameRepositoryController::CreateOnlineGameAndAddItToActiveMatches(const std::string& gameId) {
    const auto game = gameFactory_.CreateOnlineGame(gameId);
    gameRepository_.AddOnlineGameToActiveMatches(game);
    // The mechanism subscribes first, so every other listener to a record sees the game after its merge.
    game->mechanism().Begin();
    onlineGameAdded_.OnNext(game);
}

// The id must be in the repository, which the `gameRemoved` handler has checked. The mechanism
// lets go of its subscriptions before the game leaves the list, and the local pointer keeps the
// game for the announcement.
void GameRepositoryController::DeleteOnlineGame(const std::string& gameId) {
    const auto game = gameRepository_.onlineGames().at(gameId);
    game->mechanism().DisposeSubscriptions();
    gameRepository_.DeleteOnlineGameFromActiveMatches(gameId);
    onlineGameRemoved_.OnNext(game);
}

Signal GameRepositoryController::onlineGamesCountChanged() const {
    return onlineGameAdded_.MergeWith(onlineGameRemoved_).AsUnit();
}

Signal GameRepositoryController::localGamesCountChanged() const {
    return localGameAdded_.MergeWith(localGameRemoved_).AsUnit();
}

Signal GameRepositoryController::gamesCountChanged() const {
    return onlineGamesCountChanged().MergeWith(localGamesCountChanged());
}

Signal GameRepositoryController::gamesCountChangedOrAnyGameStarted() const {
    return gamesCountChanged().MergeWith(InAnyOnlineGame(&GameRepositoryController::OnlineGameStarted).AsUnit());
}

// `StartWith` reads the state at the subscription as a baseline, which `Skip(1)` drops after
// repeats are removed. A waiting game that gives false, false, true signals at the true, and
// `First` then ends the stream. A game that gives true, true has only its baseline and stays
// silent.
Signal GameRepositoryController::OnlineGameStarted(const std::string& gameId) const {
    return userStateController_.UpdatedGameWithId(gameId)
        .StartWith(unit)
        .Select([this, gameId] { return HasGameStarted(gameId); })
        .DistinctUntilChanged()
        .Skip(1)
        .First()
        .AsUnit();
}

Signal GameRepositoryController::OtherOnlineGameStarted(const std::string& thisGameId) const {
    return InOtherOnlineGame(&GameRepositoryController::OnlineGameStarted, thisGameId);
}

Signal GameRepositoryController::YourTurnStarted(const std::string& gameId) const {
    const auto game = Base::TryGetValueOrDefault(gameRepository_.onlineGames(), gameId, nullptr);
    if (!game) {
        return Signal::Empty();
    }
    // The filter stands before the baseline is taken, so the value that `Skip(1)` drops is the
    // first one read from a started game with a public state. Activity of false, true, true,
    // false, true signals twice; true, false, true signals once, for the second true.
    return userStateController_.UpdatedGameWithId(gameId)
        .StartWith(unit)
        .Where([this, game] {
            // The order matters: `info()` is read only once the game has its dependencies.
            return HasGameStarted(game->id()) && game->hasDependencies() &&
                   game->info().apiGameState()->publicGameState;
        })
        .Select([game] { return game->controlInfo().isThisUserActive(); })
        .DistinctUntilChanged()
        .Skip(1)
        .Where([](bool isActive) { return isActive; })
        .AsUnit();
}

Signal GameRepositoryController::YourTurnStartedInOtherOnlineGame(const std::string& thisGameId) const {
    return InOtherOnlineGame(&GameRepositoryController::YourTurnStarted, thisGameId);
}

Observable<std::string> GameRepositoryController::YourTurnStartedInOnlineGameFromMainMenu() const {
    return InAnyOnlineGame(&GameRepositoryController::YourTurnStarted);
}

// `StartWith` covers the games that are listed already. On each change of the list `SelectLatest`
// drops the old merge and subscribes to a new one, so the per-game signals take their baselines
// afresh. When a third game joins two others, all three are subscribed anew.
Observable<std::string> GameRepositoryController::InAnyOnlineGame(GameSignal signal) const {
    return onlineGamesCountChanged().StartWith(unit).SelectLatest([this, signal] {
        std::vector<Observable<std::string>> signals;
        for (const auto& gameId : gameRepository_.onlineGames().keys()) {
            // Replaces the empty signal with the id of its game. The lambda holds a copy of the
            // id, because it runs long after the loop has ended.
            signals.push_back((this->*signal)(gameId).Select([gameId] { return gameId; }));
        }
        return Observable<std::string>::Merge(signals);
    });
}

Signal GameRepositoryController::InOtherOnlineGame(GameSignal signal, const std::string& thisGameId) const {
    return InAnyOnlineGame(signal)
        .Where([thisGameId](const std::string& gameId) { return gameId != thisGameId; })
        .AsUnit();
}

// The lookup result is dereferenced, so the presence check has to come first. A game that is not
// among the user's active ones counts as not started.
bool GameRepositoryController::HasGameStarted(const std::string& gameId) const {
    return userStateController_.ContainsActiveOnlineGameWithId(gameId) &&
           APIExtensions::HasGameStarted(*userStateController_.ActiveOnlineGameWithId(gameId));
}

} // namespace KorvelUtilities::BGEngine
