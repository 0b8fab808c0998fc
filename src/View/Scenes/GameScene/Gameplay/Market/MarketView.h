#pragma once

#include "GameModel/State/GameState/MarketState.h"
#include "View/Scenes/GameScene/Gameplay/Market/MarketArtCardView.h"

class MarketPresenter;

/// The row of cards on offer, with their prices below and the deck at its end. Its height decides its width.
class MarketView : public UIView {
public:
    static float WidthForHeight(float height);

    void Initialize() override;
    void SetUp(const std::vector<MarketSlotState>& marketSlotStates);
    void SetInteractionEnabled(bool enabled);

    MarketPresenter* presenter = nullptr;
    std::array<MarketArtCardView*, GameConstants::numberOfCardsInMarket> marketArtCardViews{};
    Image* deckImage = nullptr;

private:
    void CreateColumns(Vec2 cardSize);
    void CreateSlotsAndPrices();

    UIElement* marketCardsContainer_ = nullptr;
};
