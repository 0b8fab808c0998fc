/*
 * Starts a timer when the pointer goes down and reports a long press if it runs out first. A
 * release while the timer is still pending is reported as early instead; a release after that
 * reports nothing.
 */
#include "KorvelUtilities/Rx/Triggers/ObservableLongPointerDownTrigger.h"

#include "Platform/Streams/Timers.h"

namespace KorvelUtilities::Rx {

using Platform::PointerAction;

bool ObservableLongPointerDownTrigger::Handles(PointerAction action) const {
    return action == PointerAction::Down || action == PointerAction::Up;
}

void ObservableLongPointerDownTrigger::OnPointer(PointerAction action, const Platform::PointerEventPtr& event) {
    // Must be read before Dispose, which ends the wait and would make an early release look like a
    // late one. Disposing on Down as well means that a second press restarts the count.
    const bool wasPending = pendingLongPress_.isActive();
    pendingLongPress_.Dispose();
    if (action == PointerAction::Down) {
        pendingLongPress_ =
            Platform::Timer(intervalInSeconds).Subscribe(this, [this, event] { onLongPointerDown_.OnNext(event); });
    } else if (wasPending) {
        onEarlyPointerRelease_.OnNext(event);
    }
}

void ObservableLongPointerDownTrigger::OnDestroy() {
    onLongPointerDown_.OnCompleted();
    onEarlyPointerRelease_.OnCompleted();
}

} // namespace KorvelUtilities::Rx
