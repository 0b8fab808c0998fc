#pragma once

#include "Platform/Streams/Subject.h"

#include <string>

namespace Platform {
class IPushService;
}

namespace KorvelUtilities::BGEngine {

/// The device's push service as streams. The push token addresses this device, so it is never logged.
class PushNotificationsProvider {
public:
    explicit PushNotificationsProvider(std::string appId) : appId_(std::move(appId)) {}

    void Initialize();

    /// None until the service has started and the user permits notifications.
    std::optional<std::string> pushToken() const;
    void DisplayPermissionPromptIfPossible();

    Platform::Observable<Platform::Unit> notificationClicked() const { return notificationClicked_; }
    Platform::Observable<Platform::Unit> subscriptionStateChanged() const { return subscriptionStateChanged_; }
    Platform::Observable<Platform::Unit> permissionStateChanged() const { return permissionStateChanged_; }
    Platform::Observable<Platform::Unit> sdkReady() const { return sdkReady_; }

private:
    void BindEvents();

    std::string appId_;

    /// Set by `Initialize`.
    Platform::IPushService* service_ = nullptr;
    Platform::Subject<> notificationClicked_;
    Platform::Subject<> subscriptionStateChanged_;
    Platform::Subject<> permissionStateChanged_;
    Platform::Subject<> sdkReady_;
    Platform::DisposeBag disposables_;
};

} // namespace KorvelUtilities::BGEngine
