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

    void PushTransition(const SceneType& from, const SceneType& to,
                        std::unique_ptr<KorvelUtilities::SceneKit::ISceneTransitionAnimator> animator,
                        std::function<void()> onSceneLoaded);
    void KeepSignInsElsewhereForTheMenu();
    void InitializeIntroScene();
    void EnterMainMenuSceneFromIntro();
    void InitializeMainMenuScene();
    void EnterGameScene(std::shared_ptr<Game> game);
    void InitializeGameScene(std::shared_ptr<Game> game);
    void EnterMainMenuSceneFromGame(MainMenuLocation location);

    KorvelUtilities::SceneKit::SceneTransitionController sceneTransitionController_;
    /// Holds the input lock while transitions are under way.
    DisposeBag transitionLock_;
    int transitionCount_ = 0;
    DisposeBag disposables_;
};
