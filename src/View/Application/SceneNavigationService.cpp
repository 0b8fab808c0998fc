/*
 * Walks the app from the intro to the main menu, and then back and forth between the menu and
 * games. Each step pushes a transition with its own animator and hands it the method that sets up
 * the next scene, and that method leads on to the following step. Subscriptions in disposables_
 * outlast a scene, while those in the active scene's bag end when the player enters or leaves a
 * game.
 */
#include "View/Application/SceneNavigationService.h"

#include "Controllers/AppDependencies.h"
#include "Controllers/AppState.h"
#include "KorvelUtilities/Application/ApplicationEvents.h"
#include "Platform/Core/Services/IDisplay.h"
#include "View/Application/Transitions/GameToMainMenuSceneTransitionAnimator.h"
#include "View/Application/Transitions/IntroToMainMenuSceneTransitionAnimator.h"
#include "View/Application/Transitions/MainMenuToGameSceneTransitionAnimator.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/GameSceneInitializer.h"
#include "View/Scenes/IntroScene/IntroSceneInitializer.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/MainMenuSceneInitializer.h"
#include "View/UIUtils/Objects.h"

using KorvelUtilities::Application::ApplicationEvents;

void SceneNavigationService::InitializeFirstSceneWhenAppFinishesLoading() {
    // First ends the subscription after one load, and the delay puts this setup a frame after the
    // announcement. The sign-in subscription is made before server communication starts, so that
    // it is there for the first signal.
    DidLoadScene(SceneType::intro).DelayOneFrame().First().Subscribe(disposables_, [this] {
        InitializeIntroScene();
        KeepSignInsElsewhereForTheMenu();
        AppDependencies::active().StartServerCommunication();
    });
}

// Only the main menu tells the player, so a signal that comes during the intro, a game or a change of scene must wait
// for it. This outlives every scene, so no such moment is left uncovered.
void SceneNavigationService::KeepSignInsElsewhereForTheMenu() {
    AppDependencies::active().server.auth.anotherDeviceActive().Subscribe(
        disposables_, [] { AppState::shouldAlertThatAnotherDeviceIsActive = true; });
}

// The filter keeps a reference to the scene, so pass one that outlives the stream, such as the
// static SceneType constants; a temporary would dangle.
Observable<Unit> SceneNavigationService::DidLoadScene(const SceneType& scene) {
    return ApplicationEvents::didLoadScene()
        .Where([&scene](const std::string& name) { return name == scene.name(); })
        .AsUnit();
}

void SceneNavigationService::InitializeIntroScene() {
    Objects::introScene.initializer->Initialize();
    EnterMainMenuSceneFromIntro();
}

void SceneNavigationService::EnterMainMenuSceneFromIntro() {
    sceneTransitionController_.PushTransition(SceneType::intro, SceneType::mainMenu,
                                              std::make_unique<IntroToMainMenuSceneTransitionAnimator>(),
                                              [this] { InitializeMainMenuScene(); });
}

// Runs on arrival from the intro and again after each game, so the subscription is made anew for
// each menu. First lets a single tap through, so a double tap cannot push two transitions.
void SceneNavigationService::InitializeMainMenuScene() {
    Engine::Current().services().display.SetSleepAllowed(true);
    Objects::mainMenuScene.initializer->Initialize();

    // Not in the scene's bag, which a change of language clears.
    MainMenuSceneDirector::active->enterGameTapped().First().Subscribe(
        disposables_, [this](const std::shared_ptr<Game>& game) { EnterGameScene(game); });
}

void SceneNavigationService::EnterGameScene(std::shared_ptr<Game> game) {
    Objects::activeSceneDisposeBag().Clear();
    // The callback holds a share of the game until the new scene is set up.
    sceneTransitionController_.PushTransition(SceneType::mainMenu, SceneType::game,
                                              std::make_unique<MainMenuToGameSceneTransitionAnimator>(),
                                              [this, game = std::move(game)] { InitializeGameScene(game); });
}

void SceneNavigationService::InitializeGameScene(std::shared_ptr<Game> game) {
    Engine::Current().services().display.SetSleepAllowed(false);
    GameSceneInitializer::active->Initialize(std::move(game));
    GameSceneDirector::active->goToMainMenu().First().Subscribe(
        Objects::activeSceneDisposeBag(), [this](MainMenuLocation location) { EnterMainMenuSceneFromGame(location); });
}

void SceneNavigationService::EnterMainMenuSceneFromGame(MainMenuLocation location) {
    // This runs inside a subscription that the cleared bag holds; the location was passed by
    // value, so it can still be used afterwards.
    Objects::activeSceneDisposeBag().Clear();
    sceneTransitionController_.PushTransition(SceneType::game, SceneType::mainMenu,
                                              std::make_unique<GameToMainMenuSceneTransitionAnimator>(location),
                                              [this] { InitializeMainMenuScene(); });
}
