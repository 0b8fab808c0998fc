#pragma once

#include "GameModel/Domain/Player.h"
#include "GameModel/Domain/PositionData.h"

class GameStateController;

/// Moves cards between the deck, the market and the hands.
class CardPositioner {
public:
    explicit CardPositioner(GameStateController& gameStateController);

    void MoveCardToPlayerInventory(const PositionData& marketPosition, const PlayerId& playerId);

    /// Copies the card and its tokens one column to the left; its old slot is for the caller to fill.
    void SlideMarketCardToTheLeft(const PositionData& cardPosition);

    /// Fills the last column from the deck, or empties it when the deck has run out.
    void DrawMarketCard(int rowIndex);

private:
    GameStateController& state_;
};
