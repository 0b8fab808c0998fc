/*
 * Offers one stream for each of four swipe directions, fed by the pointer events of a drag. A
 * subscriber to one direction hears nothing of the others.
 */
#pragma once

#include "KorvelUtilities/EngineCore/PlatformNames.h"
#include "Platform/Scene/Pointer.h"

namespace KorvelUtilities::Rx {

/// Reports the direction in which a drag on its node begins. The streams complete with the node.
class ObservableSwipeTrigger : public Platform::PointerHandler {
public:
    Observable<Platform::PointerEventPtr> OnSwipeUpAsObservable() const { return onSwipeUp_; }
    Observable<Platform::PointerEventPtr> OnSwipeDownAsObservable() const { return onSwipeDown_; }
    Observable<Platform::PointerEventPtr> OnSwipeLeftAsObservable() const { return onSwipeLeft_; }
    Observable<Platform::PointerEventPtr> OnSwipeRightAsObservable() const { return onSwipeRight_; }

    // Accepts Drag as well as BeginDrag, though only BeginDrag can lead to a swipe.
    bool Handles(Platform::PointerAction action) const override;
    void OnPointer(Platform::PointerAction action, const Platform::PointerEventPtr& event) override;

private:
    // Completes the four streams, so that subscribers learn that no more swipes will come.
    void OnDestroy() override;

    // Private, so that outside code can subscribe through the methods above but cannot send
    // events.
    Subject<Platform::PointerEventPtr> onSwipeUp_;
    Subject<Platform::PointerEventPtr> onSwipeDown_;
    Subject<Platform::PointerEventPtr> onSwipeLeft_;
    Subject<Platform::PointerEventPtr> onSwipeRight_;
};

} // namespace KorvelUtilities::Rx
