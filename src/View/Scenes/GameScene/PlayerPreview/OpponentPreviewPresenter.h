/*
 * Keeps the preview screen and its inventory on the same player; BindToScreen starts everything,
 * and screen_ is null before it.
 */
#pragma once

#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryPresenter.h"
#include "View/UICalculators/PaintingDataCalculator.h"

class OpponentPreviewScreen;

/// Lets the user look at what any player has painted and holds.
class OpponentPreviewPresenter {
public:
    OpponentPreviewPresenter(const GameDependencies& gameDependencies, PlayerUIInfoCalculator playerUIInfoCalculator,
                             GameSceneDirector& gameSceneDirector, PaintingDataCalculator paintingDataCalculator);

    void BindToScreen(OpponentPreviewScreen* screen, const PlayerId& playerToPreview);

private:
    void Display(const PlayerId& playerToPreview);
    void HandleInput();

    // Has to stay declared above inventoryPresenter_, whose constructor receives it: members are
    // built in the order of declaration.
    PlayerUIInfoCalculator playerUIInfoCalculator_;
    PaintingDataCalculator paintingDataCalculator_;
    GameSceneDirector& director_;
    InventoryPresenter inventoryPresenter_;
    OpponentPreviewScreen* screen_ = nullptr;
    // The latest inventory animation, kept so that the next tap can complete it.
    Platform::Tween inventorySwitch_;
};
