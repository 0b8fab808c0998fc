/*
 * Answers requests with fixed refusals and keeps no state, so callers can use the same interfaces
 * as on a phone. The push service drops its app id and events and reports neither a subscription
 * nor a permission.
 */
#pragma once

#include "Platform/Core/Services/IPushService.h"
#include "Platform/Core/Services/IShareSheet.h"
#include "Platform/Core/Services/IStoreReview.h"

// What a phone offers and a desktop does not.
namespace Platform {

class UnavailablePushService final : public IPushService {
public:
    void Start(const std::string& /*appId*/) override {}
    void SetEvents(Events /*events*/) override {}
    std::optional<std::string> subscriptionId() const override { return std::nullopt; }
    bool hasPermission() const override { return false; }
    // The answer comes before this call returns, so the caller must be ready for it, and the
    // function must not be empty.
    void RequestPermission(std::function<void(bool)> onAnswer) override { onAnswer(false); }
};

class UnavailableStoreReview final : public IStoreReview {
public:
    void RequestReviewFlow(std::function<void(Result)> onAnswer) override { onAnswer(Result::Unavailable); }
    void LaunchReviewFlow(std::function<void(Result)> onEnd) override { onEnd(Result::Unavailable); }
};

class UnavailableShareSheet final : public IShareSheet {
public:
    bool ShareScreenshot(const std::string& /*fileName*/, const std::string& /*subject*/) override { return false; }
};

} // namespace Platform
