/*
 * Keeps track of how far the game has come: its stage, whose turn it is, who has left, and what
 * each player did in their latest turn. The turn record is filled piece by piece as the player
 * acts and wiped as a whole by a reset; its absent or empty fields stand for things that were not
 * done. Lists of players are filtered from the table order, so they come out in that order.
 */
#include "GameModel/State/GameStateController/GameStateController.h"

#include <algorithm>
#include <iterator>

namespace {

PlayerRoundProgressState& RoundProgress(GameState& state, const PlayerId& playerId) {
    return state.playerStates.at(playerId).roundProgressState;
}

// The result is empty when nobody matches.
std::vector<PlayerId> PlayersWhere(const GameState& state, const auto& predicate) {
    std::vector<PlayerId> players;
    std::ranges::copy_if(state.tableOrder, std::back_inserter(players), predicate);
    return players;
}

} // namespace

GameStage GameStateController::currentStage() const {
    return current().currentStage;
}

bool GameStateController::hasGameEnded() const {
    return currentStage() == GameStage::Ended;
}

int GameStateController::numberOfPlayers() const {
    // Counts seats, and leaving a game only sets a flag, so a game of two that one player has left
    // still counts 2 and does not turn into a solo game.
    return static_cast<int>(current().tableOrder.size());
}

std::vector<PlayerId> GameStateController::playersInTableOrder() const {
    return current().tableOrder;
}

PlayerId GameStateController::playerOnTurn() const {
    return current().playerOnTurn;
}

std::vector<PlayerId> GameStateController::playersAbandonedGame() const {
    return PlayersWhere(current(), [this](const PlayerId& player) { return HasAbandonedGame(player); });
}

std::vector<PlayerId> GameStateController::playersStillInGame() const {
    return PlayersWhere(current(), [this](const PlayerId& player) { return !HasAbandonedGame(player); });
}

std::vector<PlayerId> GameStateController::OtherPlayers(const PlayerId& exceptPlayer) const {
    // Players who have left the game are included.
    return PlayersWhere(current(), [&](const PlayerId& player) { return player != exceptPlayer; });
}

int GameStateController::NumberOfCompletedPaintings() const {
    int count = 0;
    // Adds up over the seated players, including those who have left: 2 and 1 completed give 3.
    // The automatic rival has no entry here.
    for (const auto& [playerId, player] : current().playerStates) {
        count += static_cast<int>(std::ranges::count_if(player.paintingStates, &PaintingState::isCompleted));
    }
    return count;
}

int GameStateController::inspirationTokensForOdrell() const {
    // Throws when there is no count, which is how a game of several players is set up, so find out
    // first whether the game is solo.
    return current().inspirationTokensForOdrell.value();
}

bool GameStateController::HasChosenArtCard(const PlayerId& playerId) const {
    return ChosenArtCardForPlayer(playerId).has_value();
}

std::optional<PositionedArtCard> GameStateController::ChosenArtCardForPlayer(const PlayerId& playerId) const {
    return Player(playerId).roundProgressState.chosenArtCard;
}

std::optional<int> GameStateController::TakenInspirationTokensForPlayer(const PlayerId& playerId) const {
    return Player(playerId).roundProgressState.takenInspirationTokens;
}

bool GameStateController::HasMadeAPainting(const PlayerId& playerId) const {
    // Completing a painting stores a full set of layers, so the list is not empty even if a layer
    // is null, and emptiness can serve as the flag.
    return !Player(playerId).roundProgressState.cardsForCompletedPainting.empty();
}

PaintingCards GameStateController::CardsForCompletedPaintingForPlayer(const PlayerId& playerId) const {
    const auto& cards = Player(playerId).roundProgressState.cardsForCompletedPainting;
    // All layers are null when no painting was completed; otherwise the list must hold at least
    // three entries, or the lookup throws.
    return cards.empty() ? PaintingCards{} : PaintingCards{cards.at(0), cards.at(1), cards.at(2)};
}

std::optional<int> GameStateController::BackgroundIndexForCompletedPaintingForPlayer(const PlayerId& playerId) const {
    return Player(playerId).roundProgressState.backgroundIndexForCompletedPainting;
}

void GameStateController::UpdatePlayerOnTurn(const PlayerId& playerId) {
    ApplyChanges([&](GameState& state) { state.playerOnTurn = playerId; });
}

void GameStateController::UpdateCurrentGameStage(GameStage gameStage) {
    ApplyChanges([&](GameState& state) { state.currentStage = gameStage; });
}

void GameStateController::UpdateChosenArtCardForRound(const ArtCardEntity* artCard, const PositionData& positionData,
                                                      const PlayerId& playerId) {
    ApplyChanges([&](GameState& state) {
        RoundProgress(state, playerId).chosenArtCard = PositionedArtCard{artCard, positionData};
    });
}

void GameStateController::UpdateTakenInspirationTokensForRound(int amount, const PlayerId& playerId) {
    // A 0 would be stored as a present value, so to record that nothing was taken the caller must
    // leave out the call.
    ApplyChanges([&](GameState& state) { RoundProgress(state, playerId).takenInspirationTokens = amount; });
}

void GameStateController::UpdateCompletedPaintingInfoForRound(const PaintingCards& artCards,
                                                              std::optional<int> backgroundIndex,
                                                              const PlayerId& playerId) {
    ApplyChanges([&](GameState& state) {
        PlayerRoundProgressState& progress = RoundProgress(state, playerId);
        progress.cardsForCompletedPainting.assign(artCards.begin(), artCards.end());
        progress.backgroundIndexForCompletedPainting = backgroundIndex;
    });
}

void GameStateController::ResetPlayerRoundProgress(const PlayerId& playerId) {
    // Drops the chosen card, the tokens and the painting together, so HasChosenArtCard and
    // HasMadeAPainting both turn false.
    ApplyChanges([&](GameState& state) { RoundProgress(state, playerId) = PlayerRoundProgressState::Empty(); });
}

void GameStateController::UpdateInspirationTokensForOdrell(int amount) {
    // Also creates the count where there was none.
    ApplyChanges([&](GameState& state) { state.inspirationTokensForOdrell = amount; });
}
