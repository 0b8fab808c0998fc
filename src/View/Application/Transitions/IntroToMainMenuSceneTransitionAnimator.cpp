/*
 * Plays the intro's appearance, signals readyToSwitch, and then turns the intro into the main
 * menu. The second half uses screens of both scenes, so the intro must still be loaded while it
 * runs, and the end of its sequence signals transitionCompleted.
 */
#include "View/Application/Transitions/IntroToMainMenuSceneTransitionAnimator.h"

#include "View/Scenes/IntroScene/IntroScreens.h"
#include "View/Scenes/MainMenuScene/Controls/PaintingCreatorStandView.h"
#include "View/Scenes/MainMenuScene/MainMenuScreens.h"
#include "View/Scenes/MainMenuScene/Root/RootMainMenuScreen.h"
#include "View/Scenes/MainMenuScene/Root/SocialIconsView.h"

namespace {

constexpr float handOverDuration = 0.5f;

/// The menu's logo takes the intro's place now, and travels to its own.
Sequence TakeOverLogo(Image* logo, Image* introLogo) {
    introLogo->SetActive(false);
    // From() makes the intro logo's place and size the start of the tweens, and the menu logo's
    // own the end.
    return Sequence(logo)
        .Append(Tweens::MoveWorld(logo, introLogo->node().worldPosition(), handOverDuration).From())
        .Join(Tweens::Resize(logo, introLogo->size(), handOverDuration).From());
}

Sequence PopOutLater(AnyNode node, float duration) {
    // Hidden as soon as the sequence is built, so that the node does not show before its turn.
    node->SetActive(false);
    return TweenLibrary::PopOut(node, duration, /*overshoot=*/4);
}

Sequence AnimateMenuAppear(RootMainMenuScreen& root, InitialScreen& intro) {
    return Sequence(root.view)
        .Append(Tweens::Fade(root.backgroundImage, 0, handOverDuration).From())
        .Join(TakeOverLogo(root.varnelLogoImage, intro.varnelLogo))
        .Insert(0.4f, PopOutLater(root.buttonsBackgroundImage, 0.3f))
        .Insert(0.65f, root.PopOutButtons())
        .Append(PopOutLater(root.paintingCreatorStandView, 0.4f))
        .Join(PopOutLater(root.socialIconsContainer, 0.4f));
}

} // namespace

void IntroToMainMenuSceneTransitionAnimator::StartTransition(Context& context) {
    IntroScreens::initialScreen()->AnimateAppear().OnComplete([&context] { context.readyToSwitch.OnNext(); });
}

void IntroToMainMenuSceneTransitionAnimator::ContinueTransition(Context& context) {
    InitialScreen& intro = *IntroScreens::initialScreen();
    const Sequence sequence(context);
    // All the parts are built before the pause of 1.2 seconds starts, so the logos are swapped and
    // the menu's nodes hidden at once, and only the movement waits.
    sequence.AppendInterval(1.2f)
        .Append(intro.AnimateDisappear())
        .Append(AnimateMenuAppear(*MainMenuScreens::rootScreen(), intro))
        .OnComplete([&context] { context.transitionCompleted.OnNext(); });
}
