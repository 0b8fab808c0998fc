/*
 * Keeps the tokens that hold the input lock, keyed by the address of each token's bag. An entry
 * goes when its token is unregistered or when the bag runs the hook added at registration, and the
 * lock opens once the map is empty.
 */
#include "KorvelUtilities/UIKit/UIUtilities/InteractionState.h"

#include "Platform/Scene/Group.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace KorvelUtilities::UIKit {

namespace {

/// Below these, a control is too faint or too small to be seen.
constexpr float faintestShownAlpha = 0.05f;
constexpr float smallestShownScale = 0.05f;

/// Each entry removes itself when its token ends.
std::map<const DisposeBag*, Subscription> uninterruptableTokens;

} // namespace

void InteractionState::RegisterUninterruptableProcedure(Owner token) {
    DisposeBag* bag = &token.lifetime();
    if (uninterruptableTokens.contains(bag)) {
        return;
    }
    const Subscription hold = bag->Add([bag] { uninterruptableTokens.erase(bag); });
    // With an inactive hold, no later end of the bag would erase the entry, and input would stay
    // locked.
    if (hold.isActive()) {
        uninterruptableTokens.emplace(bag, hold);
    }
}

void InteractionState::UnregisterUninterruptableProcedure(Owner token) {
    // The entry leaves the map before its hold is disposed, so the hook's own erase has nothing
    // left to remove.
    if (const auto entry = uninterruptableTokens.extract(&token.lifetime())) {
        entry.mapped().Dispose();
    }
}

void InteractionState::RegisterWhenStarted(const Tween& tween) {
    tween.OnStart([&bag = tween.lifetime()] { RegisterUninterruptableProcedure(bag); });
}

bool InteractionState::isInteractionForbidden() {
    return !uninterruptableTokens.empty();
}

bool InteractionState::TakesTapsOn(const Platform::Node& node) {
    // Sizes are compared without their sign, so a mirrored control at -1 by 1 still takes taps,
    // while one at 1 by 0.04 does not.
    const Platform::Vec2 scale = node.worldScale();
    return !isInteractionForbidden() && node.isActiveInHierarchy() &&
           Platform::Group::AlphaOf(node) >= faintestShownAlpha &&
           std::min(std::abs(scale.x), std::abs(scale.y)) >= smallestShownScale;
}

} // namespace KorvelUtilities::UIKit
