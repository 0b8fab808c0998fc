/*
 * Picks from the repository the games that can be continued. Nothing is cached, so a caller that
 * asks again gets the repository's present state, and the order of the online games is set here.
 */
#include "View/Scenes/MainMenuScene/Resume/ResumableGames.h"

#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/APIExtensions.h"
#include "KorvelUtilities/BGEngine/Controllers/GameRepository/GameRepository.h"

#include <algorithm>

namespace ResumableGames {

std::shared_ptr<LocalGame> Local(const GameRepository& repository) {
    const auto& games = repository.localGames();
    // Only the first entry counts, even if several are stored.
    return games.empty() ? nullptr : games.begin()->second;
}

std::vector<std::shared_ptr<OnlineGame>> Online(const GameRepository& repository) {
    std::vector<std::shared_ptr<OnlineGame>> games;
    for (const auto& [id, game] : repository.onlineGames()) {
        // A game whose state could not be read has no board to go back to.
        if (APIExtensions::HasGameStarted(*game->info().apiGameState()) && game->hasDependencies()) {
            games.push_back(game);
        }
    }
    // Sorts by start time in descending order; games with equal times keep the order in which the
    // repository gave them.
    std::ranges::stable_sort(games, std::greater<>(),
                             [](const auto& game) { return game->info().apiGameState()->timeStarted; });
    return games;
}

bool Any(const GameRepository& repository) {
    return Local(repository) || !Online(repository).empty();
}

} // namespace ResumableGames
