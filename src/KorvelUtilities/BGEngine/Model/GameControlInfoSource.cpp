/*
 * Works out who may act by combining two sources: the kind of game, found by casting the Game to
 * its derived class, and the state of play, asked of the delegate. Local questions go through
 * localInfo(), which is null for an online game, so they test isLocalGame() before using it.
 * Questions passed to the delegate call Game::dependencies(), which throws while there is no
 * state.
 */
#include "KorvelUtilities/BGEngine/Model/GameControlInfoSource.h"

#include "KorvelUtilities/BGEngine/Model/LocalGame.h"
#include "KorvelUtilities/BGEngine/Model/OnlineGame.h"

namespace KorvelUtilities::BGEngine {

// Runs while the Game is still being constructed, so it may only keep the reference and must not
// call the game.
GameControlInfoSource::GameControlInfoSource(const Game& game,
                                             std::unique_ptr<const IGameControlInfoDelegate> gameDelegate)
    : game_(game), gameDelegate_(std::move(gameDelegate)) {}

bool GameControlInfoSource::isTutorialGame() const {
    return isLocalGame() && localInfo()->isTutorialGame;
}

bool GameControlInfoSource::isAIGame() const {
    return isLocalGame() && localInfo()->NumberOfSeats(PlayerType::AI) > 0;
}

bool GameControlInfoSource::isLocalSingleplayerGame() const {
    return isLocalGame() && localInfo()->isSingleplayerGame();
}

// The cast is to a reference, so an online game ends in std::bad_cast rather than a null pointer.
PlayerId GameControlInfoSource::humanPlayerInLocalSingleplayerGame() const {
    return dynamic_cast<const LocalGame&>(game_).info().gameOwner;
}

PlayerId GameControlInfoSource::thisUserPlayerIdInOnlineGame() const {
    return dynamic_cast<const OnlineGame&>(game_).info().thisPlayerId();
}

PlayerId GameControlInfoSource::playerOnTurn() const {
    return gameDelegate_->PlayerOnTurn(game_.dependencies());
}

bool GameControlInfoSource::HasAbandonedGame(const PlayerId& playerId) const {
    return gameDelegate_->HasAbandonedGame(game_.dependencies(), playerId);
}

bool GameControlInfoSource::IsPlayerControlledByAI(const PlayerId& playerId) const {
    return isLocalGame() && localInfo()->playerProfileById.at(playerId).playerType == PlayerType::AI;
}

// On a local game each seat that is not AI belongs to this user, so with two humans and one AI
// both human seats give true. Online, only the user's own id does.
bool GameControlInfoSource::IsPlayerControlledByThisUser(const PlayerId& playerId) const {
    return isLocalGame() ? !IsPlayerControlledByAI(playerId) : playerId == thisUserPlayerIdInOnlineGame();
}

bool GameControlInfoSource::IsPlayerActive(const PlayerId& playerId) const {
    // Checked before anything else, so a player who has left is inactive even if the turn is still
    // theirs.
    if (HasAbandonedGame(playerId)) {
        return false;
    }
    // In simultaneous play several players can be active at once, until each completes the turn.
    // Local games skip this and go by the player on turn.
    if (isOnlineGame() && gameDelegate_->ArePlayersCurrentlyInSimultaneousPlay(game_.dependencies())) {
        return !gameDelegate_->HasPlayerCompletedHisSimultaneousTurn(game_.dependencies(), playerId);
    }
    return playerId == playerOnTurn();
}

bool GameControlInfoSource::isThisUserActive() const {
    return isLocalGame() ? IsPlayerControlledByThisUser(playerOnTurn())
                         : IsPlayerActive(thisUserPlayerIdInOnlineGame());
}

const LocalGameInfo* GameControlInfoSource::localInfo() const {
    const auto* localGame = dynamic_cast<const LocalGame*>(&game_);
    return localGame ? &localGame->info() : nullptr;
}

} // namespace KorvelUtilities::BGEngine
