#include "View/Scenes/MainMenuScene/MainMenuScreens.h"

#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/Root/RootMainMenuScreen.h"

// Searches the active director's navigation controller afresh at each call, so no pointer is kept
// here.
RootMainMenuScreen* MainMenuScreens::rootScreen() {
    return MainMenuSceneDirector::active->flowWindow->navigationController->FindScreen<RootMainMenuScreen>();
}
