#pragma once

#include "View/Scenes/GameScene/Gameplay/ArtCard/ArtCardView.h"
#include "View/Scenes/GameScene/Gameplay/ArtCard/IDragCardDelegate.h"

class CardSlotView;

/// An Art Card that can be tapped or dragged between slots. Either clears `interactable`, until the delegate sets it
/// again; a drag also locks all other input while it lasts.
class DraggableArtCardView : public UISelectableView {
public:
    static constexpr Vec2 defaultSize{106.7, 182.51};

    void Initialize() override;
    void SetUp(const ArtCardEntity* cardEntity, bool isInteractable);
    const ArtCardEntity* cardEntity() const { return artCardView->cardEntity(); }
    Observable<ArtCardId> tapped() const;

    Tween SetSelected(bool selected);

    /// A used card is dimmed and takes no taps.
    Tween SetIsUsedInPainting(bool isUsedInPainting);
    bool isUsedInPainting() const { return overlayImage_->isActive(); }

    /// To a world position.
    Tween MoveTo(Vec2 position, float duration);

    bool isDragging() const { return dragEventData_ != nullptr; }

    /// Ends a drag without telling the delegate.
    void AbortDragging();

    DraggableArtCardView* TakeDuplicateFromPool() const;
    void Release();

    ArtCardView* artCardView = nullptr;
    Ref<CardSlotView> parentSlot;

    /// Not owned: it is the presenter of the screen that the card is on.
    IDragCardDelegate* draggingDelegate = nullptr;
    bool draggingEnabled = true;
    bool respondToVerticalDragOnly = false;

private:
    void OnDestroy() override { AbortDragging(); }

    bool acceptsInput() const;
    void OnTap();
    void OnBeginDrag(const PointerEventPtr& event);
    void OnDrag(const PointerEventPtr& event);
    void StartDrag(const PointerEventPtr& event);
    void EndDragIfLost();
    void EndDrag();
    void FinalizeDrag();

    Image* overlayImage_ = nullptr;
    PointerEventPtr dragEventData_;

    /// Holds the input lock and the watches of the drag in progress.
    DisposeBag drag_;
};
