/*
 * Opens a tooltip after a press of half a second and closes it on release.
 */
#include "View/Scenes/UIControls/TooltipTrigger.h"

#include "KorvelUtilities/Rx/Triggers/ObservableLongPointerDownTrigger.h"
#include "View/Scenes/GameScene/Controllers/TooltipDisplayer.h"

void TooltipTrigger::Awake() {
    auto* longPress = node().AddComponent<KorvelUtilities::Rx::ObservableLongPointerDownTrigger>();
    longPress->intervalInSeconds = 0.5f;
    longPress->OnLongPointerDownAsObservable().Subscribe(this, [this] {
        // The text and the anchor are read when the press fires, so later changes to them need no
        // new subscription.
        if (!tooltipText.empty()) {
            TooltipDisplayer::DisplayTooltip(tooltipText, anchorPoint, anchorView ? *anchorView : node(), anchorInset);
        }
    });
    ObservePointer(this, PointerAction::Up).Subscribe(this, [] { TooltipDisplayer::CloseTooltip(); });
}
