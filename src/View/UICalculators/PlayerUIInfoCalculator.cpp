/*
 * Gathers what the screens show of a player from the game state, the score calculator and a name
 * source. The kind of game decides the name source once, when the calculator is created; the rest
 * is read afresh on each call.
 */
#include "View/UICalculators/PlayerUIInfoCalculator.h"

#include "Controllers/AppDependencies.h"
#include "GameModel/GameDependencies.h"
#include "KorvelUtilities/BGEngine/Model/LocalGame.h"
#include "KorvelUtilities/BGEngine/Model/OnlineGame.h"
#include "Texts/Texts.h"

#include <algorithm>

namespace BGEngine = KorvelUtilities::BGEngine;

PlayerUIInfoCalculator PlayerUIInfoCalculator::Create(const BGEngine::Game& game) {
    if (const auto* localGame = dynamic_cast<const BGEngine::LocalGame*>(&game)) {
        return CreateLocal(game.sharedDependencies(), localGame->info());
    }
    // The cast to a reference throws std::bad_cast for a game that is neither local nor online.
    // The address passed on is never null, so Create doesn't reach the account names.
    return CreateOnline(game.sharedDependencies(), &dynamic_cast<const BGEngine::OnlineGame&>(game).info());
}

PlayerUIInfoCalculator PlayerUIInfoCalculator::CreateLocal(std::shared_ptr<const GameDependencies> gameDependencies,
                                                           const BGEngine::LocalGameInfo& localGameInfo) {
    // A name that the game offered follows the language; one that the player typed stays as typed.
    const auto nameOf = [profiles = localGameInfo.playerProfileById](const PlayerId& playerId) {
        // The lambda holds its own copy of the profiles. An ID without a profile makes at() throw.
        const BGEngine::PlayerProfile& profile = profiles.at(playerId);
        return profile.isNameTyped ? profile.name : Texts::UI::MainMenu::LocalizedPlayerName(profile.name);
    };
    return {std::move(gameDependencies), nameOf};
}

PlayerUIInfoCalculator PlayerUIInfoCalculator::CreateOnline(std::shared_ptr<const GameDependencies> gameDependencies,
                                                            const BGEngine::OnlineGameInfo* onlineGameInfo) {
    if (onlineGameInfo) {
        // Copies the info, so the calculator doesn't depend on how long the pointer stays valid.
        const auto usernameOf = [info = *onlineGameInfo](const PlayerId& playerId) {
            return info.UsernameForPlayer(playerId);
        };
        return {std::move(gameDependencies), usernameOf};
    }
    // Captures nothing and asks the active app dependencies at each call, so they must exist
    // whenever a name is read.
    const auto displayNameOf = [](const PlayerId& playerId) {
        return AppDependencies::active().server.userStateController.DisplayNameForPlayer(playerId.value);
    };
    return {std::move(gameDependencies), displayNameOf};
}

PlayerUIInfo PlayerUIInfoCalculator::CalculatePlayerUIInfo(const PlayerId& playerId) const {
    const auto& state = gameDependencies_->gameStateController;
    const auto& scores = gameDependencies_->scoreCalculator;
    // Held in a local so that the search and begin() below work on the same list. The third player
    // is found at offset 2 and gets position 3; an ID not in the list would get the player count
    // plus one.
    const auto players = state.playersInTableOrder();
    return {.playerId = playerId,
            .name = nameOf_(playerId),
            .positionInTableOrder = static_cast<int>(std::ranges::find(players, playerId) - players.begin()) + 1,
            .score = scores.TotalScoreForPlayer(playerId),
            .inspirationTokens = state.InspirationTokensForPlayer(playerId),
            .didAbandonGame = state.HasAbandonedGame(playerId),
            .badgesDataForPlayer = scores.NumberAndScorePerBadgeTypeForPlayer(playerId)};
}

std::vector<PlayerUIInfo> PlayerUIInfoCalculator::CreateAllPlayersUIInfo() const {
    std::vector<PlayerUIInfo> players;
    for (const PlayerId& playerId : gameDependencies_->gameStateController.playersInTableOrder()) {
        players.push_back(CalculatePlayerUIInfo(playerId));
    }
    return players;
}
