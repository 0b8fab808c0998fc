/*
 * Keeps the hover and press state that pointer events set, and fades the target graphic's tint
 * towards the colour of that state. Events only set flags; `LateUpdate` compares the resulting
 * colour with the fade's goal, so changes to `interactable`, the groups or `colors` are noticed
 * there too.
 */
#include "Platform/Scene/Control.h"

#include "Platform/Scene/Group.h"

#include <algorithm>

namespace Platform {

bool Control::IsInteractable() const {
    return interactable && Group::AllowsInteraction(node());
}

void Control::JumpToStateColor() {
    fadeStart_ = fadeEnd_ = StateColor();
    fadeProgress_ = 1;
    if (targetGraphic) {
        targetGraphic->tint = fadeEnd_;
    }
}

bool Control::Handles(PointerAction action) const {
    using enum PointerAction;
    return action == Enter || action == Exit || action == Down || action == Up;
}

void Control::OnPointer(PointerAction action, const PointerEventPtr&) {
    using enum PointerAction;
    if (action == Enter || action == Exit) {
        isHovered_ = action == Enter;
    } else if (action == Down || action == Up) {
        isPressed_ = action == Down;
    }
}

void Control::Awake() {
    targetGraphic = node().listed().graphic;
    RequestLateUpdates();
}

bool Control::LateUpdate(float seconds) {
    if (!targetGraphic) {
        return false;
    }
    // The first update shows the state at once. A duration of 0 or less jumps every time, which
    // leaves the progress at 1 and so keeps the division below from being reached.
    if (!std::exchange(hasBeenShown_, true) || colors.fadeDuration <= 0) {
        JumpToStateColor();
    }
    if (const Color goal = StateColor(); goal != fadeEnd_) {
        // Starts from the tint on show, so a change halfway through a fade causes no jump.
        fadeStart_ = targetGraphic->tint;
        fadeEnd_ = goal;
        fadeProgress_ = 0;
    }
    if (fadeProgress_ < 1) {
        // With a duration of 0.1 s, a frame of 0.02 s adds 0.2, and the fade takes five such
        // frames.
        fadeProgress_ = std::min(1.f, fadeProgress_ + seconds / colors.fadeDuration);
    }
    targetGraphic->tint = Lerp(fadeStart_, fadeEnd_, fadeProgress_);
    return fadeProgress_ < 1;
}

Color Control::StateColor() const {
    // The first match wins: a muted control looks disabled even while pressed, and a pressed one
    // hides its selection and hover.
    const Color color = !IsInteractable() ? colors.disabled
                        : isPressed_      ? colors.pressed
                        : isSelected()    ? colors.selected
                        : isHovered_      ? colors.highlighted
                                          : colors.normal;
    return color * colors.multiplier;
}

} // namespace Platform
