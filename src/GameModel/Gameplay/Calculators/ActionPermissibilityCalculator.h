#pragma once

#include "GameModel/Domain/Player.h"
#include "GameModel/Domain/PositionData.h"

class GameStateController;
class PlayerInfoCalculator;

/// What a player may do now. A turn is one action, taking a card or completing a painting, and then
/// its end. Whose turn it is, and whether a slot holds a card, is for the caller to check.
class ActionPermissibilityCalculator {
public:
    ActionPermissibilityCalculator(const GameStateController& gameStateController,
                                   const PlayerInfoCalculator& playerInfoCalculator);

    bool CanPerformMarketAction(const PlayerId& playerId) const;
    bool CanTakeArtCard(const PlayerId& playerId, const PositionData& artCardPosition) const;
    bool CanFinishPainting(const PlayerId& playerId) const;
    bool CanEndTurn(const PlayerId& initiator) const;
    bool CanResetTurn(const PlayerId& initiator) const;

private:
    bool HasActed(const PlayerId& playerId) const;

    const GameStateController& state_;
    const PlayerInfoCalculator& playerInfo_;
};
