/*
 * Plays the way back from a game in two halves. StartTransition clears the game's windows and
 * hides its table, then signals readyToSwitch; ContinueTransition brings in the menu and signals
 * transitionCompleted. The choice of music is made in the first half and kept in a member for the
 * second, so one animator must run both.
 */
#include "View/Application/Transitions/GameToMainMenuSceneTransitionAnimator.h"

#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/Director/GameWindows.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Gameplay/GameplayScreen.h"
#include "View/Scenes/GameScene/Hud/HudScreen.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/Root/RootMainMenuScreen.h"

void GameToMainMenuSceneTransitionAnimator::StartTransition(Context& context) {
    // The final scores are already shown to the main menu's music.
    shouldTransitionToMainMenuMusic_ = GameScreens::finalScoringScreen() == nullptr;
    if (shouldTransitionToMainMenuMusic_) {
        AudioController::FadeOutMusic();
    }
    AudioController::PlayEffect(BundleAssets::Sound::whooshOutMid);

    const GameWindows& windows = GameSceneDirector::active->windows();
    // Screens pushed onto these windows go first, so that only the root screens are left for the
    // sequence below to hide.
    for (const UIWindow* window :
         {windows.hudWindow, windows.flowWindow, windows.menuWindow, windows.popupWindow, windows.notificationWindow}) {
        window->navigationController->PopToRoot();
    }
    Sequence(context)
        .Append(GameScreens::gameplayScreen()->HideUI(/*shouldMovePainting=*/true, /*shouldMoveScoringCards=*/true))
        .Join(GameScreens::hudScreen()->HideUI(/*includePlayerViews=*/true))
        .OnComplete([&context] { context.readyToSwitch.OnNext(); });
}

void GameToMainMenuSceneTransitionAnimator::ContinueTransition(Context& context) {
    if (shouldTransitionToMainMenuMusic_) {
        AudioController::PlayMainMenuMusic();
    }

    RootMainMenuScreen* root = MainMenuScreens::rootScreen();
    const Sequence buttons = root->PopOutButtons();
    const Sequence sequence(context);
    // The logo lands at 0.55 seconds and the buttons start at 0.3, while the background goes on
    // fading in until 2 seconds.
    sequence.Append(Tweens::Fade(root->backgroundImage, 0, 2).From().SetEase(Ease::OutCubic))
        .Join(Tweens::Fade(root->view->varnelGroup, 0, 0.3f).From())
        .Insert(0.05f, TweenLibrary::FlyInYFromTop(root->varnelLogoImage, root->view->height(), 0.5f,
                                                   /*overshoot=*/true, 1.1f))
        .Insert(0.3f, buttons)
        .OnComplete([&context] { context.transitionCompleted.OnNext(); });

    // The tab change joins the end of the same sequence, so transitionCompleted waits for it too.
    if (mainMenuLocation_ == MainMenuLocation::ResumeTab) {
        sequence.Append(MainMenuSceneDirector::active->TransitionToTab(MainMenuRootOption::Resume));
    }
}
