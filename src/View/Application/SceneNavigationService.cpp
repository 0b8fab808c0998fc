#include "View/Application/SceneNavigationService.h"

#include "Controllers/AppDependencies.h"
#include "KorvelUtilities/Application/ApplicationEvents.h"
#include "View/Scenes/IntroScene/IntroSceneInitializer.h"
#include "View/Scenes/IntroScene/IntroScreens.h"
#include "View/UIUtils/Objects.h"

using KorvelUtilities::Application::ApplicationEvents;

void SceneNavigationService::InitializeFirstSceneWhenAppFinishesLoading() {
    DidLoadScene(SceneType::intro).DelayOneFrame().First().Subscribe(disposables_, [this] {
        InitializeIntroScene();
        AppDependencies::active().StartServerCommunication();
    });
}

Observable<Unit> SceneNavigationService::DidLoadScene(const SceneType& scene) {
    return ApplicationEvents::didLoadScene()
        .Where([&scene](const std::string& name) { return name == scene.name(); })
        .AsUnit();
}

void SceneNavigationService::InitializeIntroScene() {
    Objects::introScene.initializer->Initialize();
    IntroScreens::initialScreen()->AnimateAppear();
}
