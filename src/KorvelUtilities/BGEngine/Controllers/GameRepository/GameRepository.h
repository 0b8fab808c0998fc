#pragma once

#include "KorvelUtilities/BGEngine/Model/LocalGame.h"
#include "KorvelUtilities/BGEngine/Model/OnlineGame.h"
#include "KorvelUtilities/Base/Collections/OrderedMap.h"

namespace KorvelUtilities::BGEngine {

/// The active games by id. Only `GameRepositoryController` changes it.
class GameRepository {
public:
    using OnlineGames = Base::OrderedMap<std::string, std::shared_ptr<OnlineGame>>;
    using LocalGames = Base::OrderedMap<std::string, std::shared_ptr<LocalGame>>;

    const OnlineGames& onlineGames() const { return onlineGames_; }

    /// Without the tutorial.
    const LocalGames& localGames() const { return localGames_; }
    const std::shared_ptr<LocalGame>& tutorialGame() const { return tutorialGame_; }

    /// Logs an error and answers null when there is no such game.
    std::shared_ptr<Game> GameWithId(const std::string& gameId) const;
    bool OnlineGameExists(const std::string& gameId) const { return onlineGames_.contains(gameId); }
    bool LocalGameExists(const std::string& gameId) const { return localGames_.contains(gameId); }

    /// A game with the same id is replaced.
    void AddOnlineGameToActiveMatches(const std::shared_ptr<OnlineGame>& game);
    void AddLocalGameToActiveMatches(const std::shared_ptr<LocalGame>& game);
    void DeleteOnlineGameFromActiveMatches(const std::string& gameId) { onlineGames_.erase(gameId); }
    void DeleteLocalGameFromActiveMatches(const std::string& gameId) { localGames_.erase(gameId); }
    void SetTutorialGame(std::shared_ptr<LocalGame> game) { tutorialGame_ = std::move(game); }
    void DeleteTutorialGame() { tutorialGame_.reset(); }

private:
    OnlineGames onlineGames_;
    LocalGames localGames_;
    std::shared_ptr<LocalGame> tutorialGame_;
};

} // namespace KorvelUtilities::BGEngine
