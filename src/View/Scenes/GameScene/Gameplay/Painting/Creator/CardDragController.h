#pragma once

#include "View/Scenes/GameScene/Gameplay/Painting/Creator/PaintingElementsView.h"

#include <set>

/// Moves the cards of a painting creator between their home slots and the painting's, by tap or by drag. A card that
/// lies in the painting stays in its home slot too, dimmed. What moves is a copy, and one card moves at a time.
class CardDragController final : public IDragCardDelegate {
public:
    static constexpr float dimmedAlpha = 0.2f;

    /// Home slots by their places among `homeSlots`.
    using HomeSlots = std::set<int>;

    /// `root` carries the moving cards, and must live as long as the controller. Every card that can lie in the
    /// painting has a home slot. `homeScrollArea` is the list that those are in, if they are in one: it gets the
    /// sideways drags on them.
    CardDragController(AnyNode root, const PaintingSlotViews& paintingSlots, std::vector<CardSlotView*> homeSlots,
                       Ref<Node> homeScrollArea = nullptr);

    /// The cards take no input until they are captured. Letting them go puts back the one that is being dragged.
    void CaptureCardsForDragging(bool enabled);

    /// A card is being dragged, or is flying to its slot.
    bool isCardMoving() const { return state_ != State::Idle; }

    /// The cards in the painting's slots, each time that a card has come to rest.
    Observable<PaintingCards> cardSettled() const { return cardSettled_; }

    /// The home slots whose cards went into the painting and are shown dimmed. A card that comes home, or that is
    /// put back while held, is no longer out, even if the painting has another of the same.
    const HomeSlots& homeSlotsOut() const { return homeSlotsOut_; }

    /// Shows those home slots' cards as out, as they were on a screen that this one replaces.
    void ShowOut(const HomeSlots& homeSlots);

    void DidBeginDraggingCard(DraggableArtCardView* card) override;
    void DidEndDraggingCard(DraggableArtCardView* card) override;
    void OnCardDrag(Vec2 targetPosition) override;
    void OnCardClick(DraggableArtCardView* card) override;
    bool CanStartInteraction() override { return state_ != State::Snapping; }
    bool IsClickable(DraggableArtCardView* card) override;
    void DidBeginDraggingInRestrictedDirection(DraggableArtCardView* card, const PointerEventPtr& event) override;

private:
    enum class State { Idle, Dragging, Snapping };

    CardSlotView* HomeSlotOf(const ArtCardEntity* card) const;
    std::optional<int> PlaceOfHome(const CardSlotView* slot) const;
    void MarkOut(const CardSlotView* slot, bool isOut);
    CardSlotView* firstEmptyPaintingSlot() const;
    bool IsFarAway(AnyNode node, const CardSlotView* slot) const;

    DraggableArtCardView* CreateCopyOf(const DraggableArtCardView* card);
    void AbortDrag();
    void MoveHeldCard(CardSlotView* origin, CardSlotView* target, float delay);
    void DisplaceOccupant(CardSlotView* slot, CardSlotView* vacatedSlot);
    void SinkInCopyOf(const DraggableArtCardView* card);
    void SnapHeldCard(const CardSlotView* origin, CardSlotView* target, float delay);
    void Settle(CardSlotView* slot);

    Node& root_;
    PaintingSlotViews paintingSlots_;
    std::vector<CardSlotView*> homeSlots_;
    Ref<Node> homeScrollArea_;

    State state_ = State::Idle;
    bool isCapturing_ = false;
    Ref<DraggableArtCardView> heldCard_;
    HomeSlots homeSlotsOut_;

    /// Where the pointer holds the card, which trails behind it.
    Vec2 heldPosition_;
    Subject<PaintingCards> cardSettled_;
    /// While a card moves, its screen may not be built anew: the card belongs to it.
    DisposeBag moving_;
};
