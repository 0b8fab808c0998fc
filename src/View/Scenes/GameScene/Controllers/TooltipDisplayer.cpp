/*
 * Creates a single tooltip view on first use, then only changes its text and place and shows or
 * hides it.
 */
#include "View/Scenes/GameScene/Controllers/TooltipDisplayer.h"

#include "View/Scenes/Components/TooltipView.h"

namespace {

Ref<TooltipView> tooltipView;

} // namespace

void TooltipDisplayer::DisplayTooltip(std::string text, ReferencePoint atPoint, AnyNode ofView, float inset) {
    if (!tooltipWindow) {
        return;
    }
    if (!tooltipView) {
        tooltipView = UIObject::Create<TooltipView>(tooltipWindow);
    }
    tooltipView->SetText(std::move(text));
    // Doubling turns the half width between edge and centre into 1: for a right edge at x = 1,
    // (0.5 - 1) * 2 = -1, which moves the tooltip inwards by `inset`.
    const Vec2 towardsCenter = NormalizedPosition(ReferencePoint::Center) - NormalizedPosition(atPoint);
    SetOffset(tooltipView, Opposite(atPoint), atPoint, ofView, towardsCenter * 2 * inset);
    tooltipView->Show();
}

void TooltipDisplayer::CloseTooltip() {
    if (tooltipView) {
        tooltipView->Hide();
    }
}
