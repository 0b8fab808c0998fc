#pragma once

#include "View/UIKit.h"

class GameplayPresenter;
class InventoryView;
class MarketView;
class PaintingPreviewView;
class ScoringRulesView;
struct GameplayLayout;
struct PaintingData;

/// The board: the market, the Scoring Cards, and the presented player's inventory and painting in progress.
class GameplayScreen : public UIScreen {
public:
    void SetUp(const PaintingData& paintingInProgressData);
    void UpdatePaintingPreview(const PaintingData& paintingData);

    /// Drawn literally: it may hold a player's name.
    void SetMoveStatus(std::string text) { moveStatusText->text = std::move(text); }

    // The market and the inventory always move.
    Tween ShowUI(bool shouldMovePainting, bool shouldMoveScoringCards);
    Tween HideUI(bool shouldMovePainting, bool shouldMoveScoringCards);
    Tween MoveUI(bool moveIn, float duration, bool shouldMovePainting, bool shouldMoveScoringCards);

    Tween ShowMarket();

    // With the painting.
    Tween ShowInventory();
    Tween HideInventory();

    Tween MoveMarket(bool moveIn, float duration);
    Tween MoveInventory(bool moveIn, float duration);
    Tween MovePainting(bool moveIn, float duration);
    Tween MoveScoringCards(bool moveIn, float duration);
    Tween MoveInventoryToShowOnlyRibbons(float duration);

    /// Takes the market, the inventory and the painting that far above their places.
    Tween MoveUIVertically(float duration, float by);
    Tween RestoreVerticalPositionOfUI(float duration) { return MoveUIVertically(duration, 0); }

    // Out of focus, a view is dimmed and takes no taps.
    void FocusMarketView(bool focused);
    void FocusInventoryView(bool focused);

    GameplayPresenter* presenter = nullptr;
    Image* backgroundImage = nullptr;
    MarketView* marketView = nullptr;
    ScoringRulesView* scoringRulesView = nullptr;
    InventoryView* inventoryView = nullptr;
    PaintingPreviewView* paintingPreview = nullptr;
    Label* moveStatusText = nullptr;

    // Where the views stand while they are on screen.
    Vec2 laidOutLocalPositionForMarket;
    Vec2 laidOutLocalPositionForInventory;
    Vec2 laidOutLocalPositionForPainting;
    Vec2 laidOutLocalPositionForScoringRulesView;

private:
    void AssembleView() override;
    void CreateMoveStatus();
    void LayOutDesktop(const GameplayLayout& layout);
    void UpdateSafeAreaLayout(const GameplayLayout& layout, UIEdgeInsets insets);
    void LayOutMobile(const GameplayLayout& layout, UIEdgeInsets insets);
    void RecordLaidOutPositions();
    Vec2 offsetBelowScreen() const { return {0, -(view->height() / 2 + 40)}; }
};
