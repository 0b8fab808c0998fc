/*
 * Turns clicks into a stream that stays silent while the control is muted and completes on
 * destruction.
 */
#include "Platform/Scene/Button.h"

#include "Platform/Scene/Image.h"

namespace Platform {

bool Button::Handles(PointerAction action) const {
    return action == PointerAction::Click || Control::Handles(action);
}

void Button::OnPointer(PointerAction action, const PointerEventPtr& event) {
    Control::OnPointer(action, event);
    if (action == PointerAction::Click && IsInteractable()) {
        clicked_.OnNext();
    }
}

void Button::Awake() {
    // The graphic must exist before `Control::Awake`, which takes the node's listed graphic as its
    // target.
    if (!node().listed().graphic) {
        node().AddComponent<Image>();
    }
    Control::Awake();
}

void Button::OnDestroy() {
    clicked_.OnCompleted();
}

} // namespace Platform
