/*
 * Builds the root of a scene's interface and keeps its windows in the order they were added. The
 * windows' root and the safe area are made together by the first AddWindow and destroyed together
 * by ClearWindows, so a null `windowsRoot_` stands for the absence of both, and a later AddWindow
 * builds them afresh.
 */
#include "KorvelUtilities/UIKit/UINavigation/UIElements/UIVarnel.h"

#include "KorvelUtilities/EngineCore/NodeExtensions.h"
#include "KorvelUtilities/UIKit/Layout/NodeLayoutExtensions.h"
#include "KorvelUtilities/UIKit/UINavigation/NavigationController.h"
#include "KorvelUtilities/UIKit/UINavigation/PopupQueueNavigationController.h"
#include "KorvelUtilities/UIKit/UIUtilities/UIObject.h"

namespace KorvelUtilities::UIKit {

UIVarnel* UIVarnel::CreateSceneRoot() {
    return UIObject::Create<UIVarnel>(Node::Create("UI"), "UIVarnel");
}

// UIObject::Create calls this right after adding the component, so `varnelScaler` is set by the
// time CreateSceneRoot returns.
void UIVarnel::Initialize() {
    node().AddComponent<Platform::DrawingLayer>();
    varnelScaler = node().AddComponent<Platform::Scaler>();
}

UIWindow* UIVarnel::AddWindow(std::string name, bool isPopupQueue) {
    if (!windowsRoot_) {
        CreateWindowsRootAndSafeArea();
    }
    // Gives both the default name and the drawing order: the third window, if unnamed, is "Window
    // 2" with order 20. Numbering starts again at 0 after ClearWindows.
    const int index = static_cast<int>(windows_.size());
    if (name.empty()) {
        name = "Window " + std::to_string(index);
    }
    auto* window = UIObject::Create<UIWindow>(windowsRoot_, std::move(name), size());
    window->parentVarnel = this;
    window->contentVarnel->sortingOrder = 10 * index;
    window->navigationController = std::make_unique<NavigationController>(*window);
    if (isPopupQueue) {
        // The queue takes ownership of the plain controller and replaces it as the window's only
        // one.
        window->navigationController =
            std::make_unique<PopupQueueNavigationController>(std::move(window->navigationController));
    }
    windows_.emplace_back(window);
    return window;
}

void UIVarnel::ClearWindows() {
    if (windowsRoot_) {
        // The member is null before destruction begins, so code that runs during the teardown no
        // longer finds the old root.
        EngineCore::DeactivateAndDestroy(std::exchange(windowsRoot_, nullptr));
        EngineCore::DeactivateAndDestroy(std::exchange(safeArea, nullptr));
    }
    windows_.clear();
}

void UIVarnel::FitWindowsToRoot() {
    for (const Ref<UIWindow>& window : windows_) {
        SetSize(&*window, size());
    }
    if (safeArea) {
        safeArea->UpdateLayout();
    }
}

void UIVarnel::CreateWindowsRootAndSafeArea() {
    safeArea = UIObject::Create<UISafeArea>(this, "SafeAreaMargins");
    safeArea->parentVarnel = this;
    safeArea->StartUpdatingLayout();
    windowsRoot_ = UIObject::Create(this, "Windows");
}

} // namespace KorvelUtilities::UIKit
