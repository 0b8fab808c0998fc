#pragma once

#include "GameModel/Domain/Player.h"
#include "GameModel/Domain/PositionData.h"
#include "GameModel/State/GameState/PaintingState.h"

#include <utility>
#include <vector>

class CardPositioner;
class GameEventRegistrar;
class GameProgressAdvancer;
class GameStateController;
class Treasury;

/// Layers (0 is the bottom) and the cards to put there; a null card empties its layer.
using ArtCardsPerSlot = std::vector<std::pair<int, const ArtCardEntity*>>;

/// Everything that a player, human or computer, can do. No rule is checked here: ask the
/// `ActionPermissibilityCalculator` first.
class UserActionPerformer {
public:
    UserActionPerformer(GameStateController& gameStateController, GameProgressAdvancer& gameProgressAdvancer,
                        GameEventRegistrar& gameEventRegistrar, Treasury& treasury, CardPositioner& cardPositioner);

    /// Leaves a gap in the market, which closes when the turn ends.
    void TakeArtCard(const PositionData& positionData, const PlayerId& playerId);

    void CompletePainting(const PaintingCards& artCards, int paintingIndex, const PlayerId& playerId);

    /// Tries cards out on the painting; they stay in the hand.
    void SetCardsForPaintingInProgress(const ArtCardsPerSlot& artCardsPerSlot, int paintingIndex,
                                       const PlayerId& playerId);

    void UpdateBackgroundForPaintingInProgress(int backgroundIndex, int paintingIndex, const PlayerId& playerId);

    /// Ends the turn of the player on turn, whoever asks.
    void EndTurn(const PlayerId& playerId);

private:
    GameStateController& state_;
    GameProgressAdvancer& advancer_;
    GameEventRegistrar& events_;
    Treasury& treasury_;
    CardPositioner& cardPositioner_;
};
