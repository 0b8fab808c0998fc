#include "KorvelUtilities/UIKit/UINavigation/ScreensToOpenAgain.h"

#include "KorvelUtilities/UIKit/UINavigation/INavigationController.h"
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
    std::erase_if(opened_, [screen](const Opened& opened) { return !opened.screen || opened.screen.get() == screen; });
    opened_.push_back({screen, std::move(openAgain)});
}

std::optional<std::vector<ScreensToOpenAgain::OpenAgain>>
ScreensToOpenAgain::TakeAbove(const std::vector<UIWindow*>& windows) {
    std::vector<UIScreen*> above;
    for (const UIWindow* window : windows) {
        const INavigationController& stack = *window->navigationController;
        if (stack.isInTransition()) {
            return std::nullopt;
        }
        above.insert(above.end(), stack.navigationStack().begin() + 1, stack.navigationStack().end());
    }
    std::vector<OpenAgain> openAgain;
    for (const Opened& opened : opened_) {
        if (opened.screen && opened.openAgain && std::ranges::find(above, opened.screen.get()) != above.end()) {
            openAgain.push_back(opened.openAgain);
        }
    }
    if (openAgain.size() != above.size()) {
        return std::nullopt;
    }
    opened_.clear();
    return openAgain;
}

void ScreensToOpenAgain::OpenInTurn(std::vector<OpenAgain> openings, std::vector<UIWindow*> windows) {
    reopening_.Clear();
    auto waiting = std::make_shared<std::deque<OpenAgain>>(openings.begin(), openings.end());
    // As many as open without a transition open in this frame, while what they answer to is still there.
    const auto openWhileAtRest = [this, waiting, windows] {
        while (!waiting->empty() && AreAtRest(windows)) {
            const OpenAgain open = std::move(waiting->front());
            waiting->pop_front();
            open();
        }
        if (waiting->empty()) {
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
