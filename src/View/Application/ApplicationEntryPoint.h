#pragma once

#include "View/Application/SceneNavigationService.h"
#include "View/UIKit.h"

class AppDependencies;

/// Wakes first in the intro scene, builds the app's services, loads what is stored and hands over to scene navigation.
/// It survives scene changes, and a second one removes itself.
class ApplicationEntryPoint : public Component {
public:
    static inline Ref<ApplicationEntryPoint> instance;

    SceneNavigationService sceneNavigationService;

private:
    void Awake() override;
    void OnDestroy() override;

    void InitializeThirdPartyDependencies();
    void LoadGamesAndSettings();
    /// On a desktop, the window takes the resolution and full screen chosen before.
    void RestoreScreen() const;
    void InitializeSound();

    std::shared_ptr<AppDependencies> dependencies_;
};
