/*
 * Carries out a card move from the first touch to the landing. A tap and a drag share one path:
 * DidBeginDraggingCard makes the copy, MoveHeldCard updates the slots, SnapHeldCard animates, and
 * Settle shows the result and reports it. state_ follows along from Idle through Dragging to
 * Snapping and back. The slots hold their new cards before the animation starts, hidden until it
 * ends, so slot contents are ahead of what the player sees.
 */
#include "View/Scenes/GameScene/Gameplay/Painting/Creator/CardDragController.h"

#include "KorvelUtilities/EngineCore/EventForwarder.h"
#include "KorvelUtilities/UIKit/UINavigation/Relayout.h"
#include "View/Scenes/GameScene/Controllers/CardAnimator.h"
#include "View/Scenes/GameScene/Controllers/CardSlotSnapper.h"

namespace {

bool IsPaintingSlot(const CardSlotView* slot) {
    return slot->positionData.positionType == PositionType::Painting;
}

/// The slot has the card from now on, but shows it only when the flying copy lands.
void Reserve(CardSlotView* slot, const ArtCardEntity* card) {
    slot->AddCard(card);
    // AddCard has to come first, as it gives the slot the card view that is hidden here.
    slot->cardView->varnelGroup->alpha = 0;
}

/// The card stays in its slot as a dimmed placeholder, or is hidden there while it is elsewhere.
void Dim(const CardSlotView* slot, float alpha) {
    slot->cardView->varnelGroup->alpha = alpha;
    slot->slotIndicatorImage->isEnabled = true;
}

void Reveal(const CardSlotView* slot) {
    slot->cardView->varnelGroup->alpha = 1;
    slot->cardView->interactable = true;
    slot->slotIndicatorImage->isEnabled = false;
}

} // namespace

CardDragController::CardDragController(AnyNode root, const PaintingSlotViews& paintingSlots,
                                       std::vector<CardSlotView*> homeSlots, Ref<Node> homeScrollArea)
    : root_(*root), paintingSlots_(paintingSlots), homeSlots_(std::move(homeSlots)),
      homeScrollArea_(std::move(homeScrollArea)) {}

// Only a drag is broken off. A card already flying to its slot lands as usual, and Settle then
// applies the latest value of isCapturing_ to the cards.
void CardDragController::CaptureCardsForDragging(bool enabled) {
    isCapturing_ = enabled;
    if (!enabled && state_ == State::Dragging) {
        AbortDrag();
    }

    const auto capture = [this](const CardSlotView* slot) {
        if (auto* card = slot->cardView) {
            card->draggingDelegate = isCapturing_ ? this : nullptr;
            card->draggingEnabled = isCapturing_;
            // Only cards in a scrolling home list are limited to vertical drags. Painting cards,
            // and home cards without a scroll area, can be dragged any way.
            card->respondToVerticalDragOnly = homeScrollArea_ && !IsPaintingSlot(slot);
        }
    };
    std::ranges::for_each(homeSlots_, capture);
    std::ranges::for_each(paintingSlots_, capture);
}

void CardDragController::ShowOut(const HomeSlots& homeSlots) {
    for (const int place : homeSlots) {
        const CardSlotView* slot = homeSlots_.at(place);
        Dim(slot, dimmedAlpha);
        MarkOut(slot, true);
    }
}

// Slots change only in MoveHeldCard, so during a drag there is nothing to undo in them: showing
// the origin's card again and dropping the copy is enough. Nothing is sent to cardSettled.
void CardDragController::AbortDrag() {
    const CardSlotView* origin = heldCard_->parentSlot.get();
    origin->cardView->AbortDragging();
    Reveal(origin);
    MarkOut(origin, false);
    // The reference is cleared before the release, so that heldCard_ does not go on pointing at a
    // card that has been given back.
    std::exchange(heldCard_, nullptr)->Release();
    state_ = State::Idle;
    moving_.Clear();
}

bool CardDragController::IsClickable(DraggableArtCardView* card) {
    // A painting card can always be sent home, but a home card needs an empty slot to go to.
    // OnCardClick relies on this, as its target would otherwise be null.
    return IsPaintingSlot(card->parentSlot.get()) || firstEmptyPaintingSlot() != nullptr;
}

void CardDragController::OnCardClick(DraggableArtCardView* card) {
    CardSlotView* origin = card->parentSlot.get();
    CardSlotView* target = IsPaintingSlot(origin) ? HomeSlotOf(card->cardEntity()) : firstEmptyPaintingSlot();
    DidBeginDraggingCard(card);
    MoveHeldCard(origin, target, 0);
}

void CardDragController::DidBeginDraggingCard(DraggableArtCardView* card) {
    state_ = State::Dragging;
    // Holds back a rebuild of the screen until moving_ is cleared, which AbortDrag and Settle both
    // do.
    KorvelUtilities::UIKit::Relayout::WaitWhile(moving_);
    // Gives a drag that ends without any movement a valid position to snap from.
    heldPosition_ = card->node().worldPosition();
    heldCard_ = CreateCopyOf(card);
    // A painting card vanishes from its slot while held, whereas a home card leaves a dimmed
    // placeholder.
    Dim(card->parentSlot.get(), IsPaintingSlot(card->parentSlot.get()) ? 0 : dimmedAlpha);
}

void CardDragController::DidBeginDraggingInRestrictedDirection(DraggableArtCardView* /*card*/,
                                                               const PointerEventPtr& event) {
    EventForwarder::ForwardBeginDrag(event, homeScrollArea_);
}

void CardDragController::OnCardDrag(Vec2 targetPosition) {
    heldPosition_ = targetPosition;
    // Each move starts a new tween towards the pointer, so the former one must go or the two would
    // pull against each other.
    Tweens::KillAllOf(heldCard_);
    heldCard_->MoveTo(targetPosition, 0.3f);
}

void CardDragController::DidEndDraggingCard(DraggableArtCardView* card) {
    CardSlotView* origin = card->parentSlot.get();
    // Uses the pointer's position, not the copy's, which may still be catching up after a quick
    // drag.
    CardSlotView* snapped = CardSlotSnapper::SnapPositionToPaintingSlot(heldPosition_, paintingSlots_);
    // Dropped away from the painting's slots, any card goes home, including one that came from the
    // painting.
    CardSlotView* target = snapped ? snapped : HomeSlotOf(card->cardEntity());
    MoveHeldCard(origin, target, target == origin ? 0 : 0.1f);
}

// If the target is the origin, no slot changes and the card just flies back. Otherwise a painting
// origin is emptied before DisplaceOccupant runs, because the occupant may move into it. Dragging
// A from slot 0 onto B in slot 1 empties slot 0, reserves it for B, empties slot 1 and reserves
// that for A.
void CardDragController::MoveHeldCard(CardSlotView* origin, CardSlotView* target, float delay) {
    state_ = State::Snapping;
    MarkOut(target, false);
    if (IsPaintingSlot(target)) {
        MarkOut(origin, true);
    }
    if (target != origin) {
        if (IsPaintingSlot(origin)) {
            origin->RemoveCard();
        }
        if (IsPaintingSlot(target)) {
            DisplaceOccupant(target, origin);
            // Takes the card from the copy, since the origin may have been emptied above.
            Reserve(target, heldCard_->cardEntity());
        }
    }
    SnapHeldCard(origin, target, delay);
}

/// The occupant changes places with a card that comes from another layer, and otherwise goes home.
void CardDragController::DisplaceOccupant(CardSlotView* slot, CardSlotView* vacatedSlot) {
    DraggableArtCardView* occupant = slot->cardView;
    if (!occupant) {
        return;
    }

    // Home slots keep their card view while the card is in the painting, so going home needs no
    // Reserve. A vacated painting slot is empty and does.
    CardSlotView* destination = HomeSlotOf(occupant->cardEntity());
    if (IsPaintingSlot(vacatedSlot)) {
        destination = vacatedSlot;
        Reserve(destination, occupant->cardEntity());
    }
    MarkOut(destination, false);

    if (IsFarAway(occupant, destination)) {
        SinkInCopyOf(occupant);
        // No card will fly to the destination, so its own card is shown at once.
        Reveal(destination);
    } else {
        CardAnimator::MoveCardToSlot(occupant, destination, root_, destination->height() / slot->height());
    }
    // Comes last, because the copy and the flight above still need the occupant's view.
    slot->RemoveCard();
}

void CardDragController::SinkInCopyOf(const DraggableArtCardView* card) {
    DraggableArtCardView* copy = CreateCopyOf(card);
    // Taking over the held card's place among the siblings keeps the held card in front of the
    // sinking one.
    copy->node().SetSiblingIndex(heldCard_->node().siblingIndex());
    CardAnimator::SinkIn(copy, true).OnComplete([copy] { copy->Release(); });
}

// Move and scale start at the same delay and run together, and the callback follows when both are
// done. Going from a slot 100 high to one 200 high scales the card by 2. A target that is far away
// is not flown to: the card sinks in where it is, and Settle runs all the same.
void CardDragController::SnapHeldCard(const CardSlotView* origin, CardSlotView* target, float delay) {
    const Sequence snap(root_);
    if (IsFarAway(heldCard_, target)) {
        snap.Insert(delay, CardAnimator::SinkIn(heldCard_, true));
    } else {
        snap.Insert(delay, CardAnimator::MoveCard(heldCard_.get(), target));
        snap.Insert(delay, CardAnimator::ScaleCard(heldCard_.get(), target->height() / origin->height()));
    }
    snap.AppendCallback([this, target] { Settle(target); });
}

void CardDragController::Settle(CardSlotView* slot) {
    AudioController::PlayEffect(BundleAssets::Sound::Game::attachToSlot);
    Reveal(slot);
    std::exchange(heldCard_, nullptr)->Release();
    // The state is reset before cardSettled_ fires, so subscribers find isCardMoving() false.
    state_ = State::Idle;
    moving_.Clear();

    // The slots have new card views.
    CaptureCardsForDragging(isCapturing_);

    PaintingCards cards;
    std::ranges::transform(paintingSlots_, cards.begin(), &CardSlotView::cardEntityInSlot);
    cardSettled_.OnNext(cards);
}

DraggableArtCardView* CardDragController::CreateCopyOf(const DraggableArtCardView* card) {
    DraggableArtCardView* copy = card->TakeDuplicateFromPool();
    SetUIParent(copy, root_);
    // Set after the parent has changed, so the copy starts exactly over the card.
    copy->node().SetWorldPosition(card->node().worldPosition());
    // The copy must take no input, as the card in the slot is the one that reports the drag.
    copy->interactable = false;
    copy->SetActive(true);
    return copy;
}

// Cards are matched by model.id, and the first match in homeSlots_ wins. It throws if there is
// none, so every painting card must have a home slot.
CardSlotView* CardDragController::HomeSlotOf(const ArtCardEntity* card) const {
    for (CardSlotView* slot : homeSlots_) {
        if (slot->cardView && slot->cardEntityInSlot()->model.id == card->model.id) {
            return slot;
        }
    }
    throw std::logic_error("No home slot holds " + card->model.id.ToString());
}

// Yields nothing for a painting slot, which is how MarkOut tells the two kinds apart.
std::optional<int> CardDragController::PlaceOfHome(const CardSlotView* slot) const {
    const auto home = std::ranges::find(homeSlots_, slot);
    return home == homeSlots_.end() ? std::nullopt : std::optional(static_cast<int>(home - homeSlots_.begin()));
}

/// Painting slots are passed over.
void CardDragController::MarkOut(const CardSlotView* slot, bool isOut) {
    if (const std::optional<int> place = PlaceOfHome(slot); place && isOut) {
        homeSlotsOut_.insert(*place);
    } else if (place) {
        homeSlotsOut_.erase(*place);
    }
}

CardSlotView* CardDragController::firstEmptyPaintingSlot() const {
    // A reserved slot already has a card view, so it does not count as empty even while its card
    // is still hidden.
    const auto slot = std::ranges::find(paintingSlots_, nullptr, &CardSlotView::cardView);
    return slot == paintingSlots_.end() ? nullptr : *slot;
}

/// A slot that has scrolled far out of sight is not worth flying to.
bool CardDragController::IsFarAway(AnyNode node, const CardSlotView* slot) const {
    // Measured in the root's own coordinates, to be comparable with its width. In a root 1000
    // wide, anything more than 800 away sideways is far. Without a scroll area nothing is.
    const float distance =
        std::abs(root_.WorldToLocal(slot->node().worldPosition()).x - root_.WorldToLocal(node->worldPosition()).x);
    return homeScrollArea_ && distance > 0.8f * root_.width();
}
