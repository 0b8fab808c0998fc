#pragma once

#include "KorvelUtilities/UIKit/UINavigation/UIElements/UISafeArea.h"
#include "KorvelUtilities/UIKit/UINavigation/UIElements/UIWindow.h"
#include "Platform/Scene/Scaler.h"

namespace KorvelUtilities::UIKit {

/// The root of a scene's interface. It covers the screen and holds the windows, each drawn above those before it.
class UIVarnel : public UIElement {
public:
    /// Builds "UI" with its child "UIVarnel" in the newest scene. Set the scale factor before adding windows.
    static UIVarnel* CreateSceneRoot();

    void Initialize() override;

    /// A popup queue holds a pushed screen back while another is showing.
    UIWindow* AddWindow(std::string name = {}, bool isPopupQueue = false);

    /// Destroys every window, with its screens, and the safe area.
    void ClearWindows();

    /// Gives every window the root's size, after the screen has taken a new one, and moves the safe area. The screens
    /// already in them keep theirs; those built from now on take the new size.
    void FitWindowsToRoot();

    const std::vector<Ref<UIWindow>>& windows() const { return windows_; }

    Platform::Scaler* varnelScaler = nullptr;

    /// Null until the first window is added.
    UISafeArea* safeArea = nullptr;

private:
    void CreateWindowsRootAndSafeArea();

    UIElement* windowsRoot_ = nullptr;
    std::vector<Ref<UIWindow>> windows_;
};

} // namespace KorvelUtilities::UIKit
