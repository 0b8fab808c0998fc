/*
 * Sorts the start of a drag into one of four directions by its movement from the press position,
 * and sends the event to that direction's stream. Later drag events are ignored, so a drag reports
 * at most one swipe.
 */
#include "KorvelUtilities/Rx/Triggers/ObservableSwipeTrigger.h"

namespace KorvelUtilities::Rx {

using Platform::PointerAction;

bool ObservableSwipeTrigger::Handles(PointerAction action) const {
    return action == PointerAction::BeginDrag || action == PointerAction::Drag;
}

void ObservableSwipeTrigger::OnPointer(PointerAction action, const Platform::PointerEventPtr& event) {
    const Vec2 movement = event->position - event->pressPosition;
    if (action != PointerAction::BeginDrag || movement == Vec2()) {
        return;
    }
    // The longer axis wins and a tie counts as horizontal: (30, -40) is a swipe down, (30, 30) a
    // swipe right.
    if (std::abs(movement.y) > std::abs(movement.x)) {
        (movement.y > 0 ? onSwipeUp_ : onSwipeDown_).OnNext(event);
    } else {
        (movement.x > 0 ? onSwipeRight_ : onSwipeLeft_).OnNext(event);
    }
}

void ObservableSwipeTrigger::OnDestroy() {
    for (const auto* swipe : {&onSwipeUp_, &onSwipeDown_, &onSwipeLeft_, &onSwipeRight_}) {
        swipe->OnCompleted();
    }
}

} // namespace KorvelUtilities::Rx
