/*
 * Wraps an art card and turns its taps and pointer drags into calls on the delegate, which alone
 * decides what they do and moves the card. A drag exists while `dragEventData_` is set, and
 * `drag_` holds the input lock and watches that go with it; both are dropped together in
 * `FinalizeDrag`. A drag ends through `EndDrag`, which tells the delegate, or through
 * `AbortDragging`, which does not.
 */
#include "View/Scenes/GameScene/Gameplay/ArtCard/DraggableArtCardView.h"

#include "View/Scenes/GameScene/Controllers/AnimationHelper.h"
#include "View/UIUtils/Objects.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float verticalDragAngleThresholdInDegrees = 30;

// Measures the angle from the horizontal, whichever way the pointer went. 10 across and 6 up give
// about 31 degrees, a vertical drag; 10 across and 5 up give about 27, a sideways one. No movement
// counts as sideways.
bool IsVertical(const PointerEvent& drag) {
    const Vec2 distance = drag.position - drag.pressPosition;
    const float radians = std::atan2(std::abs(distance.y), std::abs(distance.x));
    return radians * 180 / std::numbers::pi_v<float> > verticalDragAngleThresholdInDegrees;
}

} // namespace

void DraggableArtCardView::Initialize() {
    UISelectableView::Initialize();
    artCardView = UIObject::Create<ArtCardView>(this, {}, size());

    overlayImage_ = UIObject::CreateImage(this, "Overlay", ThemeColor::Gameplay::ArtCard::overlay);
    overlayImage_->isHitTarget = false;
    overlayImage_->SetActive(false);
    AnchorToStretchInParent(overlayImage_);

    artCardView->tapped().Subscribe(this, [this] { OnTap(); });
    ObservePointer(this, PointerAction::BeginDrag).Subscribe(this, [this](const PointerEventPtr& event) {
        OnBeginDrag(event);
    });
    ObservePointer(this, PointerAction::Drag).Subscribe(this, [this](const PointerEventPtr& event) { OnDrag(event); });
    ObservePointer(this, PointerAction::EndDrag).Subscribe(this, [this] { EndDrag(); });
}

void DraggableArtCardView::SetUp(const ArtCardEntity* cardEntity, bool isInteractable) {
    MatchSize(artCardView, this);
    artCardView->SetUp(cardEntity);
    artCardView->SetIsInteractable(isInteractable);
}

Observable<ArtCardId> DraggableArtCardView::tapped() const {
    // The id is read when the tap comes, so a subscription stays right after the view is given
    // another card.
    return artCardView->tapped().Select([this] { return cardEntity()->model.id; });
}

Tween DraggableArtCardView::SetSelected(bool selected) {
    return Tweens::Scale(this, selected ? 1.04f : 1.f, 0.1f);
}

// The returned sequence is empty: the dimming happens at once, and the scaling back runs by
// itself, outside what the caller gets.
Tween DraggableArtCardView::SetIsUsedInPainting(bool isUsedInPainting) {
    overlayImage_->SetActive(isUsedInPainting);
    artCardView->SetIsInteractable(!isUsedInPainting);
    SetSelected(false);
    return Sequence(this);
}

Tween DraggableArtCardView::MoveTo(Vec2 position, float duration) {
    return Tweens::MoveWorld(this, position, duration);
}

DraggableArtCardView* DraggableArtCardView::TakeDuplicateFromPool() const {
    auto* duplicate = Pool::Take<DraggableArtCardView>();
    MatchSize(duplicate, this);
    duplicate->SetUp(cardEntity(), /*isInteractable=*/true);
    duplicate->parentSlot = parentSlot;
    return duplicate;
}

// The drag is aborted first, while its event is still there to detach. The rest restores the
// defaults for whoever takes the view from the pool next.
void DraggableArtCardView::Release() {
    AbortDragging();
    parentSlot = nullptr;
    draggingDelegate = nullptr;
    draggingEnabled = true;
    respondToVerticalDragOnly = false;
    interactable = true;
    overlayImage_->SetActive(false);
    artCardView->ResetAnimationProperties();
    AnimationHelper::ReleaseToPool(this);
}

bool DraggableArtCardView::acceptsInput() const {
    return IsInteractable() && draggingEnabled && draggingDelegate && InteractionState::TakesTapsOn(node());
}

void DraggableArtCardView::OnTap() {
    if (acceptsInput() && draggingDelegate->IsClickable(this) && draggingDelegate->CanStartInteraction()) {
        // Cleared before the call, so that a delegate may set it again from within `OnCardClick`.
        interactable = false;
        draggingDelegate->OnCardClick(this);
    }
}

void DraggableArtCardView::OnBeginDrag(const PointerEventPtr& event) {
    if (draggingDelegate && respondToVerticalDragOnly && !IsVertical(*event)) {
        // Even from a card that is in use, or its list would not scroll there.
        draggingDelegate->DidBeginDraggingInRestrictedDirection(this, event);
    } else if (acceptsInput() && draggingDelegate->CanStartInteraction()) {
        StartDrag(event);
    }
}

void DraggableArtCardView::StartDrag(const PointerEventPtr& event) {
    dragEventData_ = event;
    interactable = false;
    InteractionState::RegisterUninterruptableProcedure(drag_);
    EveryFrame().Subscribe(drag_, [this] { EndDragIfLost(); });
    // Ends the drag if the scene is disposed of under it. `drag_` keeps the registration, so it
    // goes when the drag does.
    drag_.Add(Objects::activeSceneDisposeBag().Add([this] { AbortDragging(); }));

    AudioController::PlayEffect(BundleAssets::Sound::click, /*randomizePitch=*/true);
    draggingDelegate->DidBeginDraggingCard(this);
}

void DraggableArtCardView::OnDrag(const PointerEventPtr& event) {
    // Drag events can still arrive for a drag that was refused or aborted; they are dropped here.
    if (isDragging() && draggingEnabled && draggingDelegate) {
        draggingDelegate->OnCardDrag(event->position);
    }
}

void DraggableArtCardView::EndDragIfLost() {
    // Checked every frame, because a missing end event would otherwise leave the input locked.
    if (dragEventData_->dragTarget != &node()) {
        KVLog::LogWarning("The drag of a card ended without the input system reporting it.");
        EndDrag();
    }
}

// Both the end event and the frame check can lead here; the second to come finds no drag and
// returns.
void DraggableArtCardView::EndDrag() {
    if (!isDragging()) {
        return;
    }
    // Finalised first, so that a delegate that releases the card, or throws, cannot leave the input locked.
    FinalizeDrag();
    if (draggingDelegate) {
        draggingDelegate->DidEndDraggingCard(this);
    }
}

void DraggableArtCardView::AbortDragging() {
    if (isDragging()) {
        // Detaches the pointer event from this card. It must precede `FinalizeDrag`, which gives
        // the event up.
        dragEventData_->dragTarget = nullptr;
        FinalizeDrag();
    }
}

void DraggableArtCardView::FinalizeDrag() {
    // Reset before the bag is cleared, so `isDragging()` is already false if disposal calls back
    // into this card.
    dragEventData_.reset();
    drag_.Clear();
}
