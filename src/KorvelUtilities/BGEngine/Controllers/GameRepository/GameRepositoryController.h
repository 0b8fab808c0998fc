#pragma once

#include "KorvelUtilities/BGEngine/Model/LocalGameData.h"
#include "Platform/Streams/Subject.h"

namespace KorvelUtilities::BGEngine {

class GameRepository;
class IGameFactory;
class LocalGame;
class LocalGamesStore;
class OnlineGame;
class UserStateController;

/// The only writer of the repository: it loads and adds local games, mirrors the user's active online games, and
/// tells the screens when the list changes, a game starts or a turn begins.
class GameRepositoryController {
public:
    using Signal = Platform::Observable<Platform::Unit>;

    GameRepositoryController(const UserStateController& userStateController, GameRepository& gameRepository,
                             const LocalGamesStore& localGamesStore, IGameFactory& gameFactory);

    void LoadActiveLocalGames();

    /// Writes the game's file first.
    std::shared_ptr<LocalGame> AddNewLocalGame(const LocalGameData& data);
    void DeleteLocalGame(const std::string& gameId);

    /// The tutorial has no file, replaces the one before it, and is not announced.
    std::shared_ptr<LocalGame> AddNewTutorialGame(const LocalGameData& data);
    void DeleteTutorialGame();

    /// Called once, before the connection opens.
    void StartSyncingListOfOnlineGames();

    Platform::Observable<std::shared_ptr<OnlineGame>> onlineGameAdded() const { return onlineGameAdded_; }
    Platform::Observable<std::shared_ptr<OnlineGame>> onlineGameRemoved() const { return onlineGameRemoved_; }
    Platform::Observable<std::shared_ptr<LocalGame>> localGameAdded() const { return localGameAdded_; }
    Platform::Observable<std::shared_ptr<LocalGame>> localGameRemoved() const { return localGameRemoved_; }

    Signal onlineGamesCountChanged() const;
    Signal localGamesCountChanged() const;
    Signal gamesCountChanged() const;
    Signal gamesCountChangedOrAnyGameStarted() const;

    /// Signals once, and only if the game starts after the subscription.
    Signal OnlineGameStarted(const std::string& gameId) const;
    Signal OtherOnlineGameStarted(const std::string& thisGameId) const;

    /// A turn that is this user's already, at the subscription or when the game starts, does not signal.
    Signal YourTurnStarted(const std::string& gameId) const;
    Signal YourTurnStartedInOtherOnlineGame(const std::string& thisGameId) const;

    /// The id of each game in which this user's turn starts.
    Platform::Observable<std::string> YourTurnStartedInOnlineGameFromMainMenu() const;

private:
    using GameSignal = Signal (GameRepositoryController::*)(const std::string& gameId) const;

    void AddLocalGame(const std::shared_ptr<LocalGame>& game);
    void CreateOnlineGameAndAddItToActiveMatches(const std::string& gameId);
    void DeleteOnlineGame(const std::string& gameId);

    /// The id of each online game for which `signal` fires, following the games as they come and go.
    Platform::Observable<std::string> InAnyOnlineGame(GameSignal signal) const;
    Signal InOtherOnlineGame(GameSignal signal, const std::string& thisGameId) const;
    bool HasGameStarted(const std::string& gameId) const;

    const UserStateController& userStateController_;
    GameRepository& gameRepository_;
    const LocalGamesStore& localGamesStore_;
    IGameFactory& gameFactory_;
    Platform::Subject<std::shared_ptr<OnlineGame>> onlineGameAdded_;
    Platform::Subject<std::shared_ptr<OnlineGame>> onlineGameRemoved_;
    Platform::Subject<std::shared_ptr<LocalGame>> localGameAdded_;
    Platform::Subject<std::shared_ptr<LocalGame>> localGameRemoved_;
    Platform::DisposeBag disposables_;
};

} // namespace KorvelUtilities::BGEngine
