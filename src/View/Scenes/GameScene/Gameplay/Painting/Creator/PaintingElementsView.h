#pragma once

#include "GameModel/State/GameState/PaintingState.h"
#include "View/Scenes/GameScene/Gameplay/ArtCard/CardSlotView.h"
#include "View/Scenes/GameScene/Gameplay/Painting/PaintingBackgroundSelectorView.h"

using PaintingSlotViews = std::array<CardSlotView*, GameConstants::numberOfCardsInPainting>;

/// The row of a painting creator that reads like a sum: background + bottom + middle + top =. It fits its width to the
/// height it is created with. The signs are its siblings, so that they stay behind when the row slides away.
class PaintingElementsView : public UIElement {
public:
    static float WidthForHeight(float height);

    void Initialize() override;
    void SetUp(const PaintingState& painting);

    /// Call it once the row is in its place. `equalsOffset` runs from the row's end to the middle of that sign.
    void LayOutSigns(float equalsOffset);

    /// Plays a screen's slide together with the signs, which come after it and go before it.
    Tween AnimateWithSigns(const Tween& slide, bool moveIn);
    Tween SinkIn();

    PaintingBackgroundSelectorView* backgroundSelectorView = nullptr;

    /// Bottom, middle, top.
    PaintingSlotViews slotViews{};

private:
    Tween AnimateIcons(bool moveIn, float duration);

    std::array<Image*, GameConstants::numberOfCardsInPainting> plusIcons_{};
    Image* equalsIcon_ = nullptr;
};
