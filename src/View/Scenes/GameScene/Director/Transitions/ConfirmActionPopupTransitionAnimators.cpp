/*
 * Animates the confirmation popup in and out: the backdrop fades while the content pops out or
 * sinks in, and a sound plays at the start. The motions need just an image and a container, and
 * `AnimateTransition` takes these from the popup in the context.
 */
#include "View/Scenes/GameScene/Director/Transitions/ConfirmActionPopupTransitionAnimators.h"

#include "View/Scenes/GameScene/Controllers/SoundCue.h"
#include "View/Scenes/GameScene/Director/Transitions/SpringMotions.h"
#include "View/Scenes/GameScene/Popups/ConfirmActionPopupScreen.h"

Sequence PushConfirmActionPopupTransitionAnimator::AnimatePopupPush(Image* backgroundImage, AnyNode contentContainer,
                                                                    std::optional<BundleSound> sound) {
    // Hidden right away, so the content is not seen at full size before its motion begins.
    contentContainer->SetActive(false);
    return Sequence(contentContainer)
        .AppendCallback(SoundCue(sound.value_or(BundleAssets::Sound::menuPopIn)))
        .Append(Tweens::Fade(backgroundImage, 0, 0.3f).From())
        .Join(SpringMotions::PopOut(contentContainer, 0.4f));
}

void PushConfirmActionPopupTransitionAnimator::AnimateTransition(const TransitionContext& context) {
    // The cast is unchecked, so this animator fits only transitions to a
    // `ConfirmActionPopupScreen`.
    const auto* popup = static_cast<ConfirmActionPopupScreen*>(context.toScreen);
    context.CompleteAfter(AnimatePopupPush(popup->backgroundFadeImage, popup->contentContainer));
}

Sequence PopConfirmActionPopupTransitionAnimator::AnimatePopupPop(Image* backgroundImage, AnyNode contentContainer,
                                                                  std::optional<BundleSound> sound) {
    // The content sinks from 0 to 0.3 seconds and the backdrop fades from 0.1 to 0.4, so the popup
    // takes 0.4 seconds to leave.
    return Sequence(contentContainer)
        .AppendCallback(SoundCue(sound.value_or(BundleAssets::Sound::menuPopOut)))
        .Append(SpringMotions::SinkIn(contentContainer, 0.3f))
        .Insert(0.1f, Tweens::Fade(backgroundImage, 0, 0.3f).SetEase(Ease::InCubic));
}

void PopConfirmActionPopupTransitionAnimator::AnimateTransition(const TransitionContext& context) {
    const auto* popup = static_cast<ConfirmActionPopupScreen*>(context.fromScreen);
    context.CompleteAfter(AnimatePopupPop(popup->backgroundFadeImage, popup->contentContainer));
}
