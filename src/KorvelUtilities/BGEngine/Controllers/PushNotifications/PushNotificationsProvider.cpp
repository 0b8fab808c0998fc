/*
 * Wraps the platform's push service, forwarding its callbacks to subjects and reading the token on
 * demand. `Initialize` has to run first: until then there is no service, the token is none and a
 * permission request does nothing.
 */
#include "KorvelUtilities/BGEngine/Controllers/PushNotifications/PushNotificationsProvider.h"

#include "KorvelUtilities/Logging/KVLog.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Services/IPushService.h"
#include "Platform/Streams/Timers.h"

#include <fmt/core.h>

namespace KorvelUtilities::BGEngine {

using Logging::KVLog;

namespace {

/// The service does not say when it has finished starting.
constexpr double secondsUntilReady = 2;

} // namespace

void PushNotificationsProvider::Initialize() {
    service_ = &Platform::Engine::Current().services().push;
    service_->Start(appId_);
    BindEvents();
    // Stands in for a ready event, and gives listeners one more occasion to read the token.
    Platform::Timer(secondsUntilReady).Subscribe(disposables_, [this] { sdkReady_.OnNext(); });
}

std::optional<std::string> PushNotificationsProvider::pushToken() const {
    try {
        // No service, no permission and an exception from the service all end as none, so callers
        // need no error handling.
        return service_ && service_->hasPermission() ? service_->subscriptionId() : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void PushNotificationsProvider::DisplayPermissionPromptIfPossible() {
    if (service_) {
        KVLog::Log(fmt::format("Asking for the push permission. Granted so far: {}", service_->hasPermission()));
        // The answer is ignored here, because permission changes are taken from the
        // `permissionChanged` event.
        service_->RequestPermission([](bool /*isGranted*/) {});
    }
}

void PushNotificationsProvider::BindEvents() {
    Platform::IPushService::Events events;
    events.subscriptionChanged = [this] {
        KVLog::Log("Push subscription changed");
        subscriptionStateChanged_.OnNext();
    };
    events.permissionChanged = [this](bool isGranted) {
        KVLog::Log(fmt::format("Push permission changed: {}", isGranted));
        permissionStateChanged_.OnNext();
    };
    events.notificationClicked = [this] {
        KVLog::Log("Push notification clicked");
        notificationClicked_.OnNext();
    };
    // Taking this event keeps the service from showing a notification over the running app.
    events.notificationWillDisplay = [] {};

    service_->SetEvents(std::move(events));
    // The handlers capture `this`, so they must be gone before the subjects are. `disposables_` is
    // the last member and is therefore destroyed first, which puts an empty set of events in their
    // place.
    disposables_.Add([service = service_] { service->SetEvents({}); });
}

} // namespace KorvelUtilities::BGEngine
