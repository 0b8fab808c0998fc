#pragma once

#include <functional>

namespace Platform {

/// The store's own prompt for rating the app. Answers arrive on the main thread, at once or later.
class IStoreReview {
public:
    enum class Result { Success, Unavailable, Failed };

    virtual ~IStoreReview() = default;

    virtual void RequestReviewFlow(std::function<void(Result)> onAnswer) = 0;

    /// Shows the prompt that the last successful request prepared.
    virtual void LaunchReviewFlow(std::function<void(Result)> onEnd) = 0;
};

} // namespace Platform
