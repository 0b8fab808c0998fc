#include "View/Scenes/UIControls/FilteredButton.h"

#include "View/UIUtils/UIConstants.h"

void FilteredButton::Awake() {
    UIButton::Awake();
    sharedTap_ = clicked()
                     .Where([] { return !InteractionState::isInteractionForbidden(); })
                     .ThrottleFirst(UIConstants::minSecondsBetweenConsecutiveTaps)
                     .Do([this] {
                         if (clickSound) {
                             AudioController::PlayEffect(*clickSound, /*randomizePitch=*/true);
                         }
                     })
                     .Share();
}
