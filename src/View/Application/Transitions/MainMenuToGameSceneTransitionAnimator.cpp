/*
 * Takes the player from the menu into a game. StartTransition fades the music and moves the tab
 * out, then signals readyToSwitch; ContinueTransition fades the table in, and the end of its
 * sequence signals transitionCompleted.
 */
#include "View/Application/Transitions/MainMenuToGameSceneTransitionAnimator.h"

#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Gameplay/GameplayScreen.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuButton.h"
#include "View/Scenes/MainMenuScene/MainMenuScreens.h"
#include "View/Scenes/MainMenuScene/Root/RootMainMenuScreen.h"

void MainMenuToGameSceneTransitionAnimator::StartTransition(Context& context) {
    AudioController::FadeOutMusic();
    AudioController::PlayEffect(BundleAssets::Sound::whooshInMid);

    constexpr float duration = 0.5f;
    const RootMainMenuScreen* root = MainMenuScreens::rootScreen();
    // Both flights run side by side for the same time, so the signal comes after 0.5 seconds, not
    // 1.
    Sequence(context)
        .Append(TweenLibrary::FlyOutXToLeft(root->backToMainMenuButton, root->view->width(), duration))
        .Join(TweenLibrary::FlyOutXToRight(root->tabsContainer, root->view->width(), duration))
        .OnComplete([&context] { context.readyToSwitch.OnNext(); });
}

void MainMenuToGameSceneTransitionAnimator::ContinueTransition(Context& context) {
    const auto startPlaying = [] {
        AudioController::PlayInGameMusic();
        GameSceneDirector::active->DisplayInitialScreen();
    };
    // Play starts 0.2 seconds into the fade of 2 seconds, so the initial screen is called up well
    // before transitionCompleted.
    Sequence(context)
        .Append(Tweens::Fade(GameScreens::gameplayScreen()->backgroundImage, 0, 2).From().SetEase(Ease::OutCubic))
        .InsertCallback(0.2f, startPlaying)
        .OnComplete([&context] { context.transitionCompleted.OnNext(); });
}
