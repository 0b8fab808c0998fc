/*
 * Finds an animation's owner through the arriving screen, whose window must therefore be set.
 */
#include "KorvelUtilities/UIKit/UINavigation/Transitions/Transition.h"

#include "KorvelUtilities/UIKit/UINavigation/UIElements/UIWindow.h"

namespace KorvelUtilities::UIKit {

DisposeBag& TransitionContext::lifetime() const {
    return toScreen->window->lifetime();
}

} // namespace KorvelUtilities::UIKit
