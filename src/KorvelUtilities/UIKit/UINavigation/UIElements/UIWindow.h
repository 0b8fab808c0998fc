#pragma once

#include "KorvelUtilities/UIKit/UINavigation/INavigationController.h"
#include "KorvelUtilities/UIKit/UINavigation/UIElements/UIElement.h"
#include "Platform/Scene/DrawingLayer.h"

namespace KorvelUtilities::UIKit {

class UIVarnel;

/// One full-screen layer of a scene, with its own stack of screens. Seed the stack with `SetScreens`.
class UIWindow : public UIElement {
public:
    void Initialize() override { contentVarnel = node().AddComponent<Platform::DrawingLayer>(); }

    UIVarnel* parentVarnel = nullptr;
    Platform::DrawingLayer* contentVarnel = nullptr;
    std::unique_ptr<INavigationController> navigationController;
};

} // namespace KorvelUtilities::UIKit
