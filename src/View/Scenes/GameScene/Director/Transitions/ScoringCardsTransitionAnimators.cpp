/*
 * Brings the scoring cards and their explanation in one after another, and takes them away in
 * reverse. Both animators get their views from the same ordered list, so the exit mirrors the
 * entrance. The background and the close button frame this: they fade in before the first card
 * appears, and fade out after the last view has sunk away.
 */
#include "View/Scenes/GameScene/Director/Transitions/ScoringCardsTransitionAnimators.h"

#include "View/Scenes/GameScene/Controllers/SoundCue.h"
#include "View/Scenes/GameScene/Director/Transitions/SpringMotions.h"
#include "View/Scenes/GameScene/ExpandedScoringCard/ScoringCardsScreen.h"
#include "View/Scenes/UIControls/ActionButton.h"

#include <ranges>

namespace {

// One length serves every pop, sink and fade, which keeps the entrance and the exit equally fast.
constexpr float stepDuration = 0.3f;
constexpr float spacing = 0.1f;

// The cards come in the order of the screen, with the explanation last. With three cards the list
// has four views, and the exit starts with the fourth.
std::vector<UIView*> ViewsInOrderOfAppearance(const ScoringCardsScreen& screen) {
    std::vector<UIView*> views(screen.scoringCardViews.begin(), screen.scoringCardViews.end());
    views.push_back(screen.scoringCardClarificationView);
    return views;
}

} // namespace

void PushScoringCardsScreenTransitionAnimator::AnimateTransition(const TransitionContext& context) {
    const auto& screen = static_cast<ScoringCardsScreen&>(*context.toScreen);
    std::vector<Tween> entrances;
    for (UIView* view : ViewsInOrderOfAppearance(screen)) {
        // Each view has to be hidden up front. Its own tween starts late, and until then it would
        // stand there finished.
        view->SetActive(false);
        entrances.push_back(SpringMotions::PopOut(view, stepDuration));
    }
    // With From, the fades run from zero up to the opacity the views have now. The close button
    // joins the background, so both take 0.3 s, and the stack of cards starts after that.
    context.CompleteAfter(Sequence(context)
                              .AppendCallback(SoundCue(BundleAssets::Sound::whooshInLowAndFast))
                              .Append(Tweens::Fade(screen.backgroundImage, 0, stepDuration).From())
                              .Join(Tweens::Fade(screen.xButton->varnelGroup, 0, stepDuration).From())
                              .Append(SequenceBuilder::StackTweens(context, entrances, spacing)));
}

void PopScoringCardsScreenTransitionAnimator::AnimateTransition(const TransitionContext& context) {
    const auto& screen = static_cast<ScoringCardsScreen&>(*context.fromScreen);
    const std::vector<UIView*> views = ViewsInOrderOfAppearance(screen);
    std::vector<Tween> exits;
    for (UIView* view : views | std::views::reverse) {
        exits.push_back(SpringMotions::SinkIn(view, stepDuration));
    }
    // The order is the reverse of the entrance: the background stays until the whole stack has
    // run, and here the fades end at zero.
    context.CompleteAfter(Sequence(context)
                              .AppendCallback(SoundCue(BundleAssets::Sound::whooshOutLowAndFast))
                              .Append(SequenceBuilder::StackTweens(context, exits, spacing))
                              .Append(Tweens::Fade(screen.backgroundImage, 0, stepDuration))
                              .Join(Tweens::Fade(screen.xButton->varnelGroup, 0, stepDuration)));
}
