#pragma once

#include "KorvelUtilities/EngineCore/PlatformNames.h"
#include "Platform/Scene/Pointer.h"

namespace KorvelUtilities::Rx {

/// Tells a long press on its node from a short one. Moving away does not cancel a press. The streams complete with
/// the node.
class ObservableLongPointerDownTrigger : public Platform::PointerHandler {
public:
    Observable<Platform::PointerEventPtr> OnLongPointerDownAsObservable() const { return onLongPointerDown_; }
    Observable<Platform::PointerEventPtr> OnEarlyPointerReleaseAsObservable() const { return onEarlyPointerRelease_; }

    bool Handles(Platform::PointerAction action) const override;
    void OnPointer(Platform::PointerAction action, const Platform::PointerEventPtr& event) override;

    float intervalInSeconds = 0.7f;

private:
    void OnDestroy() override;

    Subscription pendingLongPress_;
    Subject<Platform::PointerEventPtr> onLongPointerDown_;
    Subject<Platform::PointerEventPtr> onEarlyPointerRelease_;
};

} // namespace KorvelUtilities::Rx
