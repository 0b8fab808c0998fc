/*
 * Adds a tooltip and a grey tint to the filtered button.
 */
#include "View/Scenes/UIControls/BasicButton.h"

void BasicButton::SetTooltipData(std::string text, const Ref<Node>& anchorView,
                                 std::optional<ReferencePoint> anchorPoint, std::optional<float> anchorInset) {
    // The text is always replaced, so an empty one turns the tooltip off. With only a text given,
    // a new trigger keeps its TopRight point and its inset of 4.
    tooltipTrigger->tooltipText = std::move(text);
    tooltipTrigger->anchorView = anchorView ? anchorView : tooltipTrigger->anchorView;
    tooltipTrigger->anchorPoint = anchorPoint.value_or(tooltipTrigger->anchorPoint);
    tooltipTrigger->anchorInset = anchorInset.value_or(tooltipTrigger->anchorInset);
}

void BasicButton::Awake() {
    FilteredButton::Awake();
    // SetTooltipData writes through this pointer, so it must not be called before Awake.
    tooltipTrigger = node().AddComponent<TooltipTrigger>();
}

ColorBlock BasicButton::DefaultColors() const {
    return {.normal = Color::white,
            .highlighted = ColorUtilities::Grey(220),
            .pressed = ColorUtilities::Grey(180),
            .selected = Color::white,
            .disabled = Color::white};
}
