#pragma once

#include "Controllers/Tutorial/TutorialStep.h"
#include "View/UIKit.h"

/// Where a step's popup stands and what it points at.
struct TutorialPopupData {
    struct Arrow {
        /// The arrow's `point` goes on the target's `targetPoint`, shifted by `offset`.
        ReferencePoint point = ReferencePoint::Center;
        ReferencePoint targetPoint = ReferencePoint::Center;
        Vec2 offset{};

        /// A negative component mirrors the arrow.
        Vec2 scale{1, 1};
        float rotation = 0;
    };

    ReferencePoint popupPosition = ReferencePoint::Center;

    /// Empty when the step has no arrow, or the screen it would point into has been closed.
    Ref<Node> arrowTarget;
    Arrow arrow;

    /// The size of the icons in the description, as a multiple of its font size.
    float spriteSizeFactor = 1;
};

/// What each step of the tutorial says and shows.
namespace TutorialStepInfo {

// In the current language.
std::string TitleForStep(TutorialStep step);
std::string TextForStep(TutorialStep step);

TutorialPopupData PopupPositionDataForTutorialStep(TutorialStep step);

/// Stands in for the player's own setting during the tutorial.
bool ShouldAutoEndTurn();

} // namespace TutorialStepInfo
