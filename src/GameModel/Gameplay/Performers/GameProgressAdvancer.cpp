/*
 * Passes the turn on or ends the game. AdvanceGame is the regular path and registers an event,
 * while AbandonPlayers goes through AdvanceIfStuck, which steps in when the departures end the
 * game or leave the turn with someone who has gone. When the turn passes, the gap left by a taken
 * card is closed first, then the rival moves in a solo game, and the player on turn is updated
 * last.
 */
#include "GameModel/Gameplay/Performers/GameProgressAdvancer.h"

#include "GameModel/Domain/Events/GameEventRegistrar.h"
#include "GameModel/Gameplay/Calculators/GameProgressCalculator.h"
#include "GameModel/Gameplay/Calculators/MarketCalculator.h"
#include "GameModel/Gameplay/Performers/CardPositioner.h"
#include "GameModel/Gameplay/RulesVariant.h"
#include "KorvelUtilities/Base/System/Random.h"

#include <algorithm>

GameProgressAdvancer::GameProgressAdvancer(GameStateController& gameStateController,
                                           GameEventRegistrar& gameEventRegistrar,
                                           const GameProgressCalculator& gameProgressCalculator,
                                           CardPositioner& cardPositioner, const RulesVariant& rulesVariant)
    : state_(gameStateController), events_(gameEventRegistrar), progress_(gameProgressCalculator),
      cardPositioner_(cardPositioner), rulesVariant_(rulesVariant) {}

void GameProgressAdvancer::PlayStartingMoves() {
    state_.UpdateCurrentGameStage(GameStage::Playing);
}

void GameProgressAdvancer::AdvanceGame() {
    // Captured before anything changes, so that the event can carry the state both before and
    // after the step.
    const ProgressData previous = progress_.CurrentProgressData();
    if (progress_.HasGameReachedEnd()) {
        EndGame();
    } else {
        AdvanceToNextPlayer();
    }
    events_.RegisterEvent(GameEvent::ProgressAdvanced(previous, progress_.CurrentProgressData()));
}

void GameProgressAdvancer::AbandonPlayers(const std::vector<PlayerId>& playerIds) {
    // The whole list is marked before the check, so the turn cannot pass to somebody who is
    // leaving in the same call.
    for (const PlayerId& playerId : playerIds) {
        state_.UpdatePlayerAbandonedGame(playerId, true);
    }
    AdvanceIfStuck();
}

bool GameProgressAdvancer::AdvanceIfStuck() {
    if (state_.hasGameEnded()) {
        return false;
    }
    // Tested before the turn is passed on: beyond this point somebody still paints, so
    // CalculateNextPlayer finds a successor for a player who has left.
    if (state_.playersStillInGame().size() <= 1 || progress_.HasGameReachedEnd()) {
        EndGame();
        return true;
    }
    if (state_.HasAbandonedGame(state_.playerOnTurn())) {
        AdvanceToNextPlayer();
        return true;
    }
    return false;
}

void GameProgressAdvancer::EndGame() {
    state_.UpdateCurrentGameStage(GameStage::Ended);
}

void GameProgressAdvancer::AdvanceToNextPlayer() {
    const PlayerId next = progress_.CalculateNextPlayer();
    // Finishing a painting leaves no gap in the market, and searching a full row for one would
    // throw.
    if (state_.HasChosenArtCard(state_.playerOnTurn())) {
        ReplenishMarket();
    }
    AdvanceToPlayer(next);
}

void GameProgressAdvancer::AdvanceToPlayer(const PlayerId& playerId) {
    if (rulesVariant_.isSoloGame()) {
        PlayOdrellMoveBeforeAdvancing();
        // The second refill of a solo turn, for the card that the rival took. The player's own gap
        // is closed before this, so the rival chooses from a closed-up row.
        ReplenishMarket();
    }
    state_.UpdatePlayerOnTurn(playerId);
    state_.ResetPlayerRoundProgress(playerId);
}

void GameProgressAdvancer::ReplenishMarket() {
    const PositionData gap = progress_.CalculatePositionOfEmptyMarketSlotAfterTaking();
    SlideMarketCards(gap);
    DrawNewCard(gap.rowIndex.value());
}

void GameProgressAdvancer::SlideMarketCards(const PositionData& takenCardPosition) {
    const int row = takenCardPosition.rowIndex.value();
    // Goes left to right because a slide overwrites the slot on its left. With the gap at column
    // 2, card 3 moves to 2, then 4 to 3, and so on; the last column keeps its old content until
    // DrawNewCard replaces it. A gap in the last column needs no slide.
    for (int column = takenCardPosition.columnIndex.value() + 1; column < GameConstants::numberOfCardsInMarket;
         ++column) {
        cardPositioner_.SlideMarketCardToTheLeft(PositionData::MarketArtCard(column, row));
    }
}

void GameProgressAdvancer::DrawNewCard(int takenCardRowIndex) {
    cardPositioner_.DrawMarketCard(takenCardRowIndex);
}

// The rival flips each of its tokens and skips one card for every head. The card it takes leaves
// the game.
void GameProgressAdvancer::PlayOdrellMoveBeforeAdvancing() {
    auto random = KorvelUtilities::Base::Random::FromDevice();
    const int tokens = state_.inspirationTokensForOdrell();
    int heads = 0;
    for (int flip = 0; flip < tokens; ++flip) {
        heads += random.Next(0, 2);
    }
    // More heads than cards to skip still means the last column.
    const int column = std::min(heads, GameConstants::numberOfCardsInMarket - 1);
    const PositionData position = PositionData::MarketArtCard(column, 0);
    // Read before the card is removed, since the tokens lying on it go to the rival.
    const int collected = state_.MarketSlotStateForPosition(position).inspirationTokens;

    state_.AddInspirationTokensToMarketSlots(MarketCalculator::MarketSlotsToPutInspirationTokens(position));
    state_.RemoveArtCardFromMarket(position);
    // Pays one token per skipped card, so it subtracts the capped column and not the heads: 5
    // tokens, 2 heads and 1 token on the card leave 5 + 1 - 2 = 4. The column cannot exceed the
    // number of tokens flipped, so the payment is covered.
    state_.UpdateInspirationTokensForOdrell(tokens + collected - column);
}
