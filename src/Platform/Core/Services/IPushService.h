#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Platform {

/// The device's push notifications. Events arrive on the main thread.
class IPushService {
public:
    struct Events {
        std::function<void()> subscriptionChanged;
        std::function<void(bool isGranted)> permissionChanged;
        std::function<void()> notificationClicked;
        std::function<void()> notificationWillDisplay;
    };

    virtual ~IPushService() = default;

    virtual void Start(const std::string& appId) = 0;

    /// Replaces the handlers; empty ones are skipped.
    virtual void SetEvents(Events events) = 0;

    virtual std::optional<std::string> subscriptionId() const = 0;
    virtual bool hasPermission() const = 0;
    virtual void RequestPermission(std::function<void(bool isGranted)> onAnswer) = 0;
};

} // namespace Platform
