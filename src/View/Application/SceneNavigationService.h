#pragma once

#include "KorvelUtilities/SceneKit/SceneTransitionController.h"
#include "View/Application/SceneType.h"
#include "View/UIKit.h"

/// Drives the app's fixed route: the intro, then the main menu and a game in turn.
class SceneNavigationService {
public:
    void InitializeFirstSceneWhenAppFinishesLoading();

    bool isInTransition() const { return sceneTransitionController_.isInTransition(); }

private:
    static Observable<Unit> DidLoadScene(const SceneType& scene);

    void InitializeIntroScene();

    KorvelUtilities::SceneKit::SceneTransitionController sceneTransitionController_;
    DisposeBag disposables_;
};
