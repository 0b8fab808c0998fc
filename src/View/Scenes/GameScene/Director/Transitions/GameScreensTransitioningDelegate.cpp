/*
 * Finds the animator for a transition by the type of the screen involved. Pushes and pops have a
 * table of rules each, and a rule is a function that returns a new animator if the screen fits and
 * null if it does not. The first rule that fits decides. A push is judged by the screen that
 * arrives and a pop by the one that leaves; the other screen of the pair plays no part in the
 * choice.
 */
#include "View/Scenes/GameScene/Director/Transitions/GameScreensTransitioningDelegate.h"

#include "View/Scenes/GameScene/Director/Transitions/ConfirmActionPopupTransitionAnimators.h"
#include "View/Scenes/GameScene/Director/Transitions/ExpandedCardTransitionAnimators.h"
#include "View/Scenes/GameScene/Director/Transitions/GameEndTransitionAnimators.h"
#include "View/Scenes/GameScene/Director/Transitions/MenuTransitionAnimators.h"
#include "View/Scenes/GameScene/Director/Transitions/OpponentPreviewTransitionAnimators.h"
#include "View/Scenes/GameScene/Director/Transitions/PaintingCreatorTransitionAnimators.h"
#include "View/Scenes/GameScene/Director/Transitions/ScoringCardsTransitionAnimators.h"
#include "View/Scenes/GameScene/ExpandedInventoryCard/ExpandedInventoryCardScreen.h"
#include "View/Scenes/GameScene/ExpandedMarketCard/ExpandedMarketCardScreen.h"
#include "View/Scenes/GameScene/ExpandedScoringCard/ScoringCardsScreen.h"
#include "View/Scenes/GameScene/GameEnd/FinalScoringScreen.h"
#include "View/Scenes/GameScene/GameEnd/WinnerPreviewScreen.h"
#include "View/Scenes/GameScene/Gameplay/Painting/Creator/PaintingCreatorScreen.h"
#include "View/Scenes/GameScene/Hud/Menu/MenuScreen.h"
#include "View/Scenes/GameScene/PlayerPreview/OpponentPreviewScreen.h"
#include "View/Scenes/GameScene/Popups/ConfirmActionPopupScreen.h"

namespace {

/// An animator for a screen of that type, and null for any other.
template <class Screen, class Animator>
TransitionAnimatorPtr For(const UIScreen* screen) {
    // A null screen gives null as well, since dynamic_cast passes null through. A class derived
    // from Screen also fits, so a rule for a derived screen has to stand before the rule for its
    // base.
    return dynamic_cast<const Screen*>(screen) ? std::make_shared<Animator>() : nullptr;
}

/// A card that has been taken is on its way to the hand, and its screen only fades.
TransitionAnimatorPtr ForReturningMarketCard(const UIScreen* screen) {
    const auto* card = dynamic_cast<const ExpandedMarketCardScreen*>(screen);
    // When the close should not be animated, the rule gives null like any mismatch. No later pop
    // rule names this screen, so the delegate then returns null too.
    return card && card->shouldAnimateClose() ? std::make_shared<PopExpandedMarketCardScreenTransitionAnimator>()
                                              : nullptr;
}

// Every entry has the same signature, which lets the array deduce its type. Expanded cards have no
// entry here, so pushing one yields null; only their pops are listed below.
constexpr std::array pushRules{
    For<OpponentPreviewScreen, PushOpponentPreviewTransitionAnimator>,
    For<ScoringCardsScreen, PushScoringCardsScreenTransitionAnimator>,
    For<PaintingCreatorScreen, PushPaintingCreatorScreenTransitionAnimator>,
    For<ConfirmActionPopupScreen, PushConfirmActionPopupTransitionAnimator>,
    For<MenuScreen, PushMenuTransitionAnimator>,
    For<WinnerPreviewScreen, PushWinnerPreviewTransitionAnimator>,
    For<FinalScoringScreen, WinnerToFinalScoringTransitionAnimator>,
};

// The painting creator is matched here with the exit for an unfinished painting. The winner
// preview has no entry, so popping it yields null.
constexpr std::array popRules{
    For<OpponentPreviewScreen, PopOpponentPreviewTransitionAnimator>,
    For<ScoringCardsScreen, PopScoringCardsScreenTransitionAnimator>,
    For<PaintingCreatorScreen, PopPaintingCreatorScreenTransitionAnimator>,
    ForReturningMarketCard,
    For<ExpandedInventoryCardScreen, PopExpandedInventoryCardScreenTransitionAnimator>,
    For<ConfirmActionPopupScreen, PopConfirmActionPopupTransitionAnimator>,
    For<MenuScreen, PopMenuTransitionAnimator>,
    For<FinalScoringScreen, PopFinalScoringTransitionAnimator>,
};

// Animators are created only by the rule that fits, and the rules after it are not asked.
TransitionAnimatorPtr FirstMatch(const auto& rules, const UIScreen* screen) {
    for (const auto rule : rules) {
        if (auto animator = rule(screen)) {
            return animator;
        }
    }
    return nullptr;
}

} // namespace

TransitionAnimatorPtr GameScreensTransitioningDelegate::TransitionAnimator(const Transition& transition) {
    // Any operation other than a push is treated as a pop.
    return transition.operation == TransitionOperation::Push ? FirstMatch(pushRules, transition.toScreen)
                                                             : FirstMatch(popRules, transition.fromScreen);
}
