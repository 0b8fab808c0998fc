#pragma once

#include "KorvelUtilities/UIKit/UINavigation/UIElements/UIView.h"

namespace KorvelUtilities::UIKit {

/// A view that handles the pointer itself, and so has to ask whether input may reach it.
class UISelectableView : public UIView {
public:
    /// Its own switch and those of the groups around it.
    bool IsInteractable() const { return interactable && Platform::Group::AllowsInteraction(node()); }

    bool interactable = true;
};

} // namespace KorvelUtilities::UIKit
