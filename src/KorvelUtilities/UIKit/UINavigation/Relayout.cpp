/*
 * Decides when a scene may be laid out again and brings the animations of a new layout to their
 * end at once. Tokens that postpone a layout are kept in one map shared by all callers, and Run
 * does nothing while it holds an entry or input is forbidden.
 */
#include "KorvelUtilities/UIKit/UINavigation/Relayout.h"

#include "KorvelUtilities/UIKit/UIUtilities/InteractionState.h"
#include "Platform/Core/Engine.h"
#include "Platform/Tweens/TweenPlayer.h"

#include <map>

namespace KorvelUtilities::UIKit {

namespace {

/// Each entry removes itself when its token ends.
std::map<const Platform::DisposeBag*, Platform::Subscription> waitingTokens;

} // namespace

void Relayout::WaitWhile(Platform::Owner token) {
    Platform::DisposeBag* bag = &token.lifetime();
    if (waitingTokens.contains(bag)) {
        return;
    }
    const Platform::Subscription wait = bag->Add([bag] { waitingTokens.erase(bag); });
    // Stored only while active: an entry whose subscription had already ended would have nothing
    // left to erase it, and would bar every later layout.
    if (wait.isActive()) {
        waitingTokens.emplace(bag, wait);
    }
}

bool Relayout::isAllowed() {
    return waitingTokens.empty() && !InteractionState::isInteractionForbidden();
}

bool Relayout::Run(const std::function<bool()>& layOut) {
    bool isLaidOut = false;
    if (isAllowed()) {
        Settled([&] { isLaidOut = layOut(); });
    }
    return isLaidOut;
}

void Relayout::Settled(const std::function<void()>& change) {
    Platform::Engine::Current().tweens().CompleteThoseStartedBy(change);
}

} // namespace KorvelUtilities::UIKit
