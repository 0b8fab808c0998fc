#include "View/Scenes/IntroScene/IntroSceneInitializer.h"

#include "View/Scenes/IntroScene/IntroSceneDirector.h"
#include "View/UIUtils/Objects.h"

void IntroSceneInitializer::Awake() {
    Objects::introScene = {.uiVarnel = UIVarnel::CreateSceneRoot(), .initializer = this};
}

void IntroSceneInitializer::Initialize() {
    UIVarnel& root = *Objects::introScene.uiVarnel;
    VarnelSettings::ApplyToVarnel(root, VarnelSettings::preferredScaleFactor());
    IntroSceneDirector::active = CreateOwnedBy<IntroSceneDirector>(this);
    IntroSceneDirector::active->DisplayInitialScreen(root);
    AudioController::PlayMainMenuMusicUponEnteringGame(/*fadeDuration=*/3);
}
