#pragma once

#include "GameModel/GameDependencies.h"

#include <algorithm>

/// Plays a game in the rules alone, so that a test can open it further on. Everybody takes the free card as long as
/// they can use one, and otherwise paints with their first three: the hands are full after five rounds and after nine,
/// and the game ends after twelve.
inline void PlayAhead(GameDependencies& rules, int rounds) {
    const GameStateController& state = rules.gameStateController;
    const PositionData freeCard = PositionData::MarketArtCard(0, 0);
    for (int turn = 0; turn / state.numberOfPlayers() < rounds && !state.hasGameEnded(); ++turn) {
        const PlayerId player = state.playerOnTurn();
        const auto hand = state.ArtCardsForPlayer(player);
        const int paintingIndex = state.IndexOfPaintingInProgress(player);
        const int cardsNeeded =
            (GameConstants::numberOfPaintingsPerPlayer - paintingIndex) * GameConstants::numberOfCardsInPainting;
        if (std::ssize(hand) < std::min(cardsNeeded, GameConstants::maxCardsInHand)) {
            rules.userActionPerformer.TakeArtCard(freeCard, player);
        } else {
            rules.userActionPerformer.CompletePainting({hand.at(0), hand.at(1), hand.at(2)}, paintingIndex, player);
        }
        rules.userActionPerformer.EndTurn(player);
    }
}
