/*
 * Declares the scene route, in which each private step leads to the next through a transition or a
 * subscription, starting from the one call that the entry point makes.
 */
#pragma once

#include "Controllers/EngineNames.h"
#include "KorvelUtilities/SceneKit/SceneTransitionController.h"
#include "View/Application/SceneType.h"
#include "View/Scenes/MainMenuLocation.h"
#include "View/UIKit.h"

/// Drives the app's fixed route: the intro, then the main menu and a game in turn.
class SceneNavigationService {
public:
    void InitializeFirstSceneWhenAppFinishesLoading();

    bool isInTransition() const { return sceneTransitionController_.isInTransition(); }

private:
    static Observable<Unit> DidLoadScene(const SceneType& scene);

    void KeepSignInsElsewhereForTheMenu();
    void InitializeIntroScene();
    void EnterMainMenuSceneFromIntro();
    void InitializeMainMenuScene();
    void EnterGameScene(std::shared_ptr<Game> game);
    void InitializeGameScene(std::shared_ptr<Game> game);
    void EnterMainMenuSceneFromGame(MainMenuLocation location);

    KorvelUtilities::SceneKit::SceneTransitionController sceneTransitionController_;
    // Holds subscriptions that must survive the clearing of the active scene's bag, such as the
    // menu's wait for a game.
    DisposeBag disposables_;
};
