#pragma once

#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryArtCardView.h"

class BackgroundButton;
class ExpandedInventoryCardPresenter;

/// A card of the hand held up for a closer look.
class ExpandedInventoryCardScreen : public UIScreen {
public:
    /// Makes a new `cardView`. The animation that returns the old one releases it.
    void PrepareCellToExpand(InventoryArtCardView* sourceView);
    Observable<Unit> tappedOutside() const;

    ExpandedInventoryCardPresenter* presenter = nullptr;
    Ref<InventoryArtCardView> inventoryCardView;
    Ref<ArtCardView> cardView;
    Image* backgroundImage = nullptr;

private:
    void AssembleView() override;

    BackgroundButton* outsideButton_ = nullptr;
};
