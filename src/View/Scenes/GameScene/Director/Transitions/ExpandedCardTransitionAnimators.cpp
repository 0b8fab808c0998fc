/*
 * Flies an expanded card home, to the market or to the hand, while the screen around it fades out.
 * One helper takes the card's tween and joins a fade of equal length, so both end together and the
 * transition completes with them. The market variant also starts with a whoosh and registers the
 * whole sequence, not just the flight, as uninterruptable.
 */
#include "View/Scenes/GameScene/Director/Transitions/ExpandedCardTransitionAnimators.h"

#include "View/Scenes/GameScene/Controllers/CardAnimator.h"
#include "View/Scenes/GameScene/Controllers/SoundCue.h"

namespace {

/// The flying card ignores its screen's opacity, so everything around it fades.
Sequence FadeScreenDuring(const Tween& cardFlight, const TransitionContext& context) {
    return Sequence(context)
        .Append(cardFlight)
        .Join(Tweens::Fade(context.fromScreen->view->varnelGroup, 0, cardFlight.duration()));
}

} // namespace

void PopExpandedMarketCardScreenTransitionAnimator::AnimateTransition(const TransitionContext& context) {
    const Sequence sequence = FadeScreenDuring(CardAnimator::ReturnExpandedCardToMarket(), context);
    sequence.OnStart(SoundCue(BundleAssets::Sound::whooshOutLowAndFast));
    InteractionState::RegisterUninterruptableProcedure(sequence);
    context.CompleteAfter(sequence);
}

void PopExpandedInventoryCardScreenTransitionAnimator::AnimateTransition(const TransitionContext& context) {
    context.CompleteAfter(FadeScreenDuring(CardAnimator::ReturnExpandedCardToInventory(), context));
}
