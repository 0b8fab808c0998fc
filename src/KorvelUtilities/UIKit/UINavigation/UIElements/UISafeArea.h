#pragma once

#include "KorvelUtilities/UIKit/UINavigation/UIElements/UIElement.h"

namespace KorvelUtilities::UIKit {

class UIVarnel;

/// Covers the part of the screen that no cut-out does, and says when that has moved.
class UISafeArea : public UIElement {
public:
    void StartUpdatingLayout();
    void UpdateLayout();

    /// After each change of orientation; nothing at first.
    Observable<Unit> updated() const { return updated_; }

    UIVarnel* parentVarnel = nullptr;

private:
    Subject<> updated_;
};

} // namespace KorvelUtilities::UIKit
