/*
 * Sizes and places the element to match the safe area, once on starting and again on each
 * orientation change. parentVarnel is read each time, so set it before starting.
 */
#include "KorvelUtilities/UIKit/UINavigation/UIElements/UISafeArea.h"

#include "KorvelUtilities/Application/ApplicationEvents.h"
#include "KorvelUtilities/UIKit/Layout/NodeLayoutExtensions.h"
#include "KorvelUtilities/UIKit/Layout/UILayout.h"

namespace KorvelUtilities::UIKit {

void UISafeArea::StartUpdatingLayout() {
    UpdateLayout();
    Application::ApplicationEvents::screenOrientationChanged().Subscribe(this, [this] {
        // The layout comes first, so that subscribers to updated() find the new size.
        UpdateLayout();
        updated_.OnNext();
    });
}

void UISafeArea::UpdateLayout() {
    SetSize(this, UILayout::SafeAreaSizeInVarnel(parentVarnel));
    const Vec2 offset = UILayout::SafeAreaOffsetInVarnel(ReferencePoint::Center, parentVarnel);
    AnchorTo(this, ReferencePoint::Center, offset, /*adjustPivot=*/true);
}

} // namespace KorvelUtilities::UIKit
