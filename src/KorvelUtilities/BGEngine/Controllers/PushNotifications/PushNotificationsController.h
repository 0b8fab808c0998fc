#pragma once

#include "KorvelUtilities/BGEngine/Controllers/PushNotifications/PushNotificationsProvider.h"

namespace KorvelUtilities::BGEngine {

class ServerDependencies;

/// Tells the server this device's push token whenever it changes.
class PushNotificationsController {
public:
    PushNotificationsController(std::string pushServiceAppId, ServerDependencies& server);

    /// Starts the push service. Called once.
    void Initialize();
    void DisplayPermissionPromptIfPossible() { provider_.DisplayPermissionPromptIfPossible(); }

private:
    void SendPushTokenWhenReady();

    PushNotificationsProvider provider_;
    ServerDependencies& server_;
    Platform::DisposeBag disposables_;
};

} // namespace KorvelUtilities::BGEngine
