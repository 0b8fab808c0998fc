/*
 * Records how each opened screen can be built again, and replays those records after a new layout.
 * Remember fills opened_, TakeAbove hands over the records for what is open or waiting, and
 * OpenInTurn plays them back. The shared `lasting` reference ties old to new: Open leaves it in
 * reopened_, and the Remember call made during reopening points it at the new screen.
 */
#include "KorvelUtilities/UIKit/UINavigation/ScreensToOpenAgain.h"

#include "KorvelUtilities/UIKit/UINavigation/INavigationController.h"
#include "KorvelUtilities/UIKit/UINavigation/Relayout.h"
#include "KorvelUtilities/UIKit/UINavigation/UIElements/UIWindow.h"
#include "KorvelUtilities/UIKit/UIUtilities/InteractionState.h"
#include "Platform/Streams/Timers.h"

#include <algorithm>
#include <deque>

namespace KorvelUtilities::UIKit {

namespace {

bool AreAtRest(const std::vector<UIWindow*>& windows) {
    return std::ranges::none_of(windows,
                                [](const UIWindow* window) { return window->navigationController->isInTransition(); });
}

} // namespace

void ScreensToOpenAgain::Remember(UIScreen* screen, OpenAgain openAgain) {
    // Taken out at once, so only the first screen remembered during a reopening inherits the
    // reference. If X had reference L and Y opens in its place, L now leads to Y for everyone who
    // holds it.
    std::shared_ptr<Platform::Ref<UIScreen>> lasting = std::exchange(reopened_, nullptr);
    for (const Opened& opened : opened_) {
        if (opened.screen.get() == screen) {
            lasting = opened.lasting;
        }
    }
    std::erase_if(opened_, [screen](const Opened& opened) { return !opened.screen || opened.screen.get() == screen; });
    if (!lasting) {
        lasting = std::make_shared<Platform::Ref<UIScreen>>();
    }
    *lasting = screen;
    opened_.push_back({screen, std::move(openAgain), std::move(lasting)});
}

ScreensToOpenAgain::Lasting ScreensToOpenAgain::LastingOf(UIScreen* screen) {
    const auto found = std::ranges::find(opened_, screen, [](const Opened& opened) { return opened.screen.get(); });
    // For a screen not yet remembered this is a separate reference that a later Remember will not
    // update, so Remember has to come first.
    return found != opened_.end() ? found->lasting : std::make_shared<Platform::Ref<UIScreen>>(screen);
}

std::optional<std::vector<ScreensToOpenAgain::Reopening>>
ScreensToOpenAgain::TakeAbove(const std::vector<UIWindow*>& windows) {
    std::vector<UIScreen*> above;
    for (const UIWindow* window : windows) {
        const INavigationController& stack = *window->navigationController;
        if (stack.isInTransition()) {
            return std::nullopt;
        }
        // Skips the base screen, so each window must have at least one screen in its stack.
        above.insert(above.end(), stack.navigationStack().begin() + 1, stack.navigationStack().end());
        const std::vector<UIScreen*> waiting = stack.waitingScreens();
        above.insert(above.end(), waiting.begin(), waiting.end());
    }
    std::vector<Reopening> reopenings;
    for (const Opened& opened : opened_) {
        if (opened.screen && opened.openAgain && std::ranges::find(above, opened.screen.get()) != above.end()) {
            reopenings.push_back({opened.openAgain, opened.lasting});
        }
    }
    // All or nothing: with three screens above and only two that can be rebuilt, the answer is
    // none and opened_ stays as it was.
    if (reopenings.size() != above.size()) {
        return std::nullopt;
    }
    opened_.clear();
    return reopenings;
}

void ScreensToOpenAgain::Open(const Reopening& reopening) {
    reopened_ = reopening.lasting;
    Relayout::Settled(reopening.open);
    // Cleared in case the opening remembered no screen; the next unrelated one would otherwise
    // take over this reference.
    reopened_ = nullptr;
}

void ScreensToOpenAgain::OpenInTurn(std::vector<Reopening> openings, std::vector<UIWindow*> windows) {
    reopening_.Clear();
    // Shared, because the callback is copied into the subscription, and the copy must go on from
    // where the first direct call stopped.
    auto waiting = std::make_shared<std::deque<Reopening>>(openings.begin(), openings.end());
    const auto openWhileAtRest = [this, waiting, windows] {
        while (!waiting->empty() && AreAtRest(windows)) {
            const Reopening reopening = std::move(waiting->front());
            waiting->pop_front();
            Open(reopening);
        }
        if (waiting->empty()) {
            // Ends both the frame subscription and the hold on input, which reopening_ owns.
            reopening_.Clear();
        }
    };
    openWhileAtRest();
    if (!waiting->empty()) {
        InteractionState::RegisterUninterruptableProcedure(reopening_);
        Platform::EveryFrame().Subscribe(reopening_, openWhileAtRest);
    }
}

} // namespace KorvelUtilities::UIKit
