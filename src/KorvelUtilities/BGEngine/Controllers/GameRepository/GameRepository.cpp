/*
 * Looks up active games by id, trying online games first, then local ones, then the tutorial.
 */
#include "KorvelUtilities/BGEngine/Controllers/GameRepository/GameRepository.h"

#include "KorvelUtilities/Logging/KVLog.h"

namespace KorvelUtilities::BGEngine {

std::shared_ptr<Game> GameRepository::GameWithId(const std::string& gameId) const {
    if (OnlineGameExists(gameId)) {
        return onlineGames_.at(gameId);
    }
    if (LocalGameExists(gameId)) {
        return localGames_.at(gameId);
    }
    // The tutorial is kept outside the map of local games, so its id is compared separately.
    if (tutorialGame_ && tutorialGame_->id() == gameId) {
        return tutorialGame_;
    }
    Logging::KVLog::LogError("Game doesn't exist",
                             "Trying to get game from repository, but the game doesn't exist. gameId: " + gameId);
    return nullptr;
}

// Replacing an entry does not affect code that still holds a shared pointer to the earlier game.
void GameRepository::AddOnlineGameToActiveMatches(const std::shared_ptr<OnlineGame>& game) {
    onlineGames_.insert_or_assign(game->id(), game);
}

void GameRepository::AddLocalGameToActiveMatches(const std::shared_ptr<LocalGame>& game) {
    localGames_.insert_or_assign(game->id(), game);
}

} // namespace KorvelUtilities::BGEngine
