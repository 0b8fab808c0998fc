/*
 * Turns raw clicks into one shared stream of accepted taps.
 */
#include "View/Scenes/UIControls/FilteredButton.h"

#include "View/UIUtils/UIConstants.h"

void FilteredButton::OnPointer(PointerAction action, const PointerEventPtr& event) {
    if (action == PointerAction::Down) {
        // Noted before the base class sees the press, for the filter below to check at the click.
        isPressTaken_ = InteractionState::TakesTapsOn(node());
    }
    UIButton::OnPointer(action, event);
}

void FilteredButton::Awake() {
    UIButton::Awake();
    // The exchange uses up the press, so one press yields at most one tap. The throttle comes
    // before the sound, which keeps dropped taps silent.
    sharedTap_ =
        clicked()
            .Where([this] { return std::exchange(isPressTaken_, false) && InteractionState::TakesTapsOn(node()); })
            .ThrottleFirst(UIConstants::minSecondsBetweenConsecutiveTaps)
            .Do([this] {
                if (clickSound) {
                    AudioController::PlayEffect(*clickSound, /*randomizePitch=*/true);
                }
            })
            .Share();
}
