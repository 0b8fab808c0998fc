/*
 * Hands each back key press to the newest entry of a list that is shared by the whole program. The
 * first listener opens the one key subscription and the last to leave closes it, so `listeners` is
 * filled for as long as the key is followed.
 */
#include "KorvelUtilities/BGEngine/Controllers/Input/LayeredInput.h"

#include "KorvelUtilities/Application/InputEvents.h"
#include "Platform/Core/Engine.h"

#include <list>

namespace KorvelUtilities::BGEngine {

namespace {

constexpr double minSecondsBetweenPresses = 0.3;

/// Oldest first. Each listener removes itself when it ends, and the last one takes `keySubscription` along.
std::list<Platform::Observer<Unit>> listeners;
Subscription keySubscription;
const Subject<> heard;

void ListenToKey() {
    keySubscription = LayeredInput::crossPlatformEscapeTapped()
                          .Do([] { heard.OnNext(); })
                          .ThrottleFirst(minSecondsBetweenPresses)
                          .Subscribe(Platform::Engine::Current(), [] {
                              // A copy, because the listener may end itself.
                              const auto newest = listeners.back();
                              newest.OnNext({});
                          });
}

} // namespace

Observable<Unit> LayeredInput::escapeTapped() {
    return Observable<Unit>::Create([](const Platform::Observer<Unit>& listener) {
        if (listeners.empty()) {
            ListenToKey();
        }
        // A list iterator stays valid while other entries come and go, so listeners may end in any
        // order.
        listener.lifetime().Add([entry = listeners.insert(listeners.end(), listener)] {
            listeners.erase(entry);
            if (listeners.empty()) {
                std::exchange(keySubscription, {}).Dispose();
            }
        });
    });
}

Observable<Unit> LayeredInput::crossPlatformEscapeTapped() {
    return Application::AndroidInput::backButtonTapped();
}

Observable<Unit> LayeredInput::escapeHeard() {
    return heard;
}

} // namespace KorvelUtilities::BGEngine
