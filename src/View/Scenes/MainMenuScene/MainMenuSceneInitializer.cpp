/*
 * Brings the menu scene up in two steps. `Awake` publishes the root that `Initialize`
 * dereferences, so it must run first. The director is made active before the layout callback and
 * the first screen, which both go through `active`.
 */
#include "View/Scenes/MainMenuScene/MainMenuSceneInitializer.h"

#include "Controllers/AppDependencies.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/UIUtils/Objects.h"

void MainMenuSceneInitializer::Awake() {
    Objects::mainMenuScene = {.uiVarnel = UIVarnel::CreateSceneRoot(), .initializer = this};
}

void MainMenuSceneInitializer::Initialize() {
    MainMenuSceneDirector::active =
        CreateOwnedBy<MainMenuSceneDirector>(this, *Objects::mainMenuScene.uiVarnel, AppDependencies::active());
    VarnelSettings::KeepLaidOutForScreen(*Objects::mainMenuScene.uiVarnel,
                                         [] { return MainMenuSceneDirector::active->LayOutAgain(); });
    MainMenuSceneDirector::active->DisplayInitialScreen();
}
