#include "View/Scenes/IntroScene/IntroSceneInitializer.h"

#include "Bundle/BundleAssets.h"
#include "View/Scenes/IntroScene/IntroSceneDirector.h"
#include "View/UIUtils/Objects.h"

void IntroSceneInitializer::Awake() {
    Objects::introScene = {.uiVarnel = UIVarnel::CreateSceneRoot(), .initializer = this};

    // The intro shows a frame after the app has loaded; its background decodes meanwhile instead of holding up that
    // first frame.
    BundleLoader::Load(BundleAssets::Image::MainMenu::mainMenuBg);
}

void IntroSceneInitializer::Initialize() {
    UIVarnel& root = *Objects::introScene.uiVarnel;
    // The intro lasts a few seconds, and only follows the new scale.
    VarnelSettings::KeepLaidOutForScreen(root, [] { return true; });
    IntroSceneDirector::active = CreateOwnedBy<IntroSceneDirector>(this);
    IntroSceneDirector::active->DisplayInitialScreen(root);
    AudioController::PlayMainMenuMusicUponEnteringGame(/*fadeDuration=*/3);
}
