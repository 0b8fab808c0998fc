#include "KorvelUtilities/UIKit/UIUtilities/InteractionState.h"

#include <map>

namespace KorvelUtilities::UIKit {

namespace {

/// Each entry removes itself when its token ends.
std::map<const DisposeBag*, Subscription> uninterruptableTokens;

} // namespace

void InteractionState::RegisterUninterruptableProcedure(Owner token) {
    DisposeBag* bag = &token.lifetime();
    if (uninterruptableTokens.contains(bag)) {
        return;
    }
    const Subscription hold = bag->Add([bag] { uninterruptableTokens.erase(bag); });
    if (hold.isActive()) {
        uninterruptableTokens.emplace(bag, hold);
    }
}

void InteractionState::UnregisterUninterruptableProcedure(Owner token) {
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

} // namespace KorvelUtilities::UIKit
