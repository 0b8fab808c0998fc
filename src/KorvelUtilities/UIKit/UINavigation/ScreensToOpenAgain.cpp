#include "KorvelUtilities/UIKit/UINavigation/ScreensToOpenAgain.h"

#include "KorvelUtilities/UIKit/UINavigation/INavigationController.h"
#include "KorvelUtilities/UIKit/UINavigation/UIElements/UIWindow.h"

#include <algorithm>

namespace KorvelUtilities::UIKit {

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

} // namespace KorvelUtilities::UIKit
