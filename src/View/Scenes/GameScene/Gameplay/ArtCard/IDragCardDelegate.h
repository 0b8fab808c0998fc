#pragma once

#include "Platform/Scene/Pointer.h"

class DraggableArtCardView;

/// Decides what the taps and drags of a `DraggableArtCardView` do.
class IDragCardDelegate {
public:
    virtual ~IDragCardDelegate() = default;

    virtual void DidBeginDraggingCard(DraggableArtCardView* card) = 0;

    /// The card was let go, or the pointer lost it.
    virtual void DidEndDraggingCard(DraggableArtCardView* card) = 0;

    /// The world position where the card should now stand. The card does not move itself.
    virtual void OnCardDrag(Platform::Vec2 targetPosition) = 0;

    virtual void OnCardClick(DraggableArtCardView* card) = 0;
    virtual bool CanStartInteraction() = 0;
    virtual bool IsClickable(DraggableArtCardView* card) = 0;

    /// A sideways drag began on a card that takes only vertical ones; a list may want it.
    virtual void DidBeginDraggingInRestrictedDirection(DraggableArtCardView* /*card*/,
                                                       const Platform::PointerEventPtr& /*event*/) {}
};
