/*
 * Hands the header from the Profile tab to a detail page and back while the page slides. A header
 * is a title and a back button that move together, and both the page and the tab are reduced to
 * one, so a single pair of tweens serves them. Each direction builds one sequence that ends the
 * transition.
 */
#include "View/Scenes/MainMenuScene/Transitions/TabDetailTransitionAnimators.h"

#include "View/Scenes/MainMenuScene/Controls/MainMenuButton.h"
#include "View/Scenes/MainMenuScene/MainMenuScreens.h"
#include "View/Scenes/MainMenuScene/Root/RootMainMenuScreen.h"
#include "View/Scenes/MainMenuScene/TabDetailScreen.h"

namespace {

constexpr float slideDuration = 0.5f;

/// The title and the back button of whatever is in front.
struct Header {
    static constexpr float duration = 0.3f;
    static constexpr float overshoot = 4;

    Sequence PopOut() const {
        // Inserting at 0 makes the button move along with the title, not after it.
        return TweenLibrary::PopOut(title, duration, overshoot)
            .Insert(0, TweenLibrary::PopOut(backButton, duration, overshoot));
    }

    Sequence SinkIn() const {
        return TweenLibrary::SinkIn(title, duration, overshoot)
            .Insert(0, TweenLibrary::SinkIn(backButton, duration, overshoot));
    }

    // Both are borrowed from a screen, and a header is built afresh for each use.
    Label* title;
    MainMenuButton* backButton;
};

Header HeaderOf(const TabDetailScreen& screen) {
    return {screen.titleText, screen.backButton};
}

Header tabHeader() {
    const RootMainMenuScreen* root = MainMenuScreens::rootScreen();
    return {root->Tab(MainMenuRootOption::Profile).titleText, root->backToMainMenuButton};
}

} // namespace

void PushTabDetailTransitionAnimator::AnimateTransition(const TransitionContext& context) {
    auto& screen = dynamic_cast<TabDetailScreen&>(*context.toScreen);
    // The page's own header stays off at first, because the tab's is still in view and sinks away
    // before this one pops out.
    screen.titleText->SetActive(false);
    screen.backButton->SetActive(false);
    screen.MoveContent(/*moveIn=*/false, slideDuration).Complete();

    AudioController::PlayEffect(BundleAssets::Sound::whooshInLowAndFast);
    // The slide is joined to the sinking header, so both start at 0. The slide is the longer, 0.5
    // s against 0.3 s, and the page's header follows it.
    context.CompleteAfter(Sequence(context)
                              .Append(tabHeader().SinkIn())
                              .Join(screen.MoveContent(/*moveIn=*/true, slideDuration))
                              .Append(HeaderOf(screen).PopOut()));
}

void PopTabDetailTransitionAnimator::AnimateTransition(const TransitionContext& context) {
    auto& screen = dynamic_cast<TabDetailScreen&>(*context.fromScreen);
    tabHeader().backButton->SetActive(true);

    AudioController::PlayEffect(BundleAssets::Sound::whooshInLowAndFast);
    // The slide down starts at 0.8 * 0.3 = 0.24 s, shortly before the page's header has gone at
    // 0.3 s, and ends at 0.74 s.
    context.CompleteAfter(Sequence(context)
                              .Append(HeaderOf(screen).SinkIn())
                              .Append(tabHeader().PopOut())
                              .Insert(0.8f * Header::duration, screen.MoveContent(/*moveIn=*/false, slideDuration)));
}
