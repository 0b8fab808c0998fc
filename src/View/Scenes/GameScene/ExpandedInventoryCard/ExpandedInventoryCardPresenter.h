#pragma once

#include "Platform/Core/DisposeBag.h"

class ExpandedInventoryCardScreen;
class GameSceneDirector;
class InventoryArtCardView;

/// Puts an enlarged hand card back at the first tap, on it or beside it.
class ExpandedInventoryCardPresenter {
public:
    explicit ExpandedInventoryCardPresenter(GameSceneDirector& gameSceneDirector) : director_(gameSceneDirector) {}

    void BindToScreen(ExpandedInventoryCardScreen* screen);
    void PrepareCellToExpand(InventoryArtCardView* inventoryCardView);

private:
    GameSceneDirector& director_;
    ExpandedInventoryCardScreen* screen_ = nullptr;
    Platform::Subscription closingTapSubscription_;
};
