#pragma once

#include "KorvelUtilities/UIKit/UINavigation/UIElements/UIElement.h"
#include "Platform/Scene/Group.h"

namespace KorvelUtilities::UIKit {

/// An element that can be faded and muted as a whole.
class UIView : public UIElement {
public:
    void Initialize() override { varnelGroup = node().AddComponent<Platform::Group>(); }

    Platform::Group* varnelGroup = nullptr;
};

} // namespace KorvelUtilities::UIKit
