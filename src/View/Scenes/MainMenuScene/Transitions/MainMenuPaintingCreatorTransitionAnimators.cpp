/*
 * Swaps the root menu for the sandbox screen and back. Both directions share one sequence, in
 * which the elements of one screen leave as those of the other arrive, and lay the fade of the
 * sandbox background and the move of its back button over it. The transition completes after that
 * sequence.
 */
#include "View/Scenes/MainMenuScene/Transitions/MainMenuPaintingCreatorTransitionAnimators.h"

#include "View/Scenes/MainMenuScene/MainMenuScreens.h"
#include "View/Scenes/MainMenuScene/PaintingCreator/MainMenuPaintingCreatorScreen.h"
#include "View/Scenes/MainMenuScene/Root/RootMainMenuScreen.h"

namespace {

constexpr float duration = 0.4f;
constexpr float overshoot = 4;

/// One screen's elements start to come just before the other's have gone.
Sequence Exchange(const TransitionContext& context, const Tween& hide, const Tween& show) {
    // The show is inserted by time, not appended: after a hide of 0.5 s it would start at 0.45 s.
    return Sequence(context).Insert(0, hide).Insert(0.9f * hide.duration(), show);
}

} // namespace

void PushMainMenuPaintingCreatorScreenTransitionAnimator::AnimateTransition(const TransitionContext& context) {
    auto& sandbox = dynamic_cast<MainMenuPaintingCreatorScreen&>(*context.toScreen);
    sandbox.backButton->SetActive(false);
    // Completing the hide at once puts the elements at their hidden ends, where the show below has
    // to start.
    sandbox.HideElements().Complete();

    AudioController::PlayEffect(BundleAssets::Sound::whooshInLowAndFast);
    const Tween hideRoot = MainMenuScreens::rootScreen()->HideElements();
    // From() turns the fade round, so the background starts at 0 and ends at its present alpha.
    // The back button is appended, so it pops out last.
    context.CompleteAfter(Exchange(context, hideRoot, sandbox.ShowElements())
                              .Insert(0, Tweens::Fade(sandbox.background, 0, duration).From().SetEase(Ease::InCubic))
                              .Append(TweenLibrary::PopOut(sandbox.backButton, duration, overshoot)));
}

void PopMainMenuPaintingCreatorScreenTransitionAnimator::AnimateTransition(const TransitionContext& context) {
    auto& sandbox = dynamic_cast<MainMenuPaintingCreatorScreen&>(*context.fromScreen);
    sandbox.scoringCardsView->StopAllAnimations();

    AudioController::PlayEffect(BundleAssets::Sound::whooshOutLowAndFast);
    const Tween hideSandbox = sandbox.HideElements();
    // Here the fade and the back button start together with the hide, at 0.
    context.CompleteAfter(Exchange(context, hideSandbox, MainMenuScreens::rootScreen()->ShowElements())
                              .Insert(0, Tweens::Fade(sandbox.background, 0, duration))
                              .Insert(0, TweenLibrary::SinkIn(sandbox.backButton, duration, overshoot)));
}
