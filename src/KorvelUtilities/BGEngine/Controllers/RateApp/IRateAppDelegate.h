#pragma once

#include <any>

namespace KorvelUtilities::BGEngine {

/// The game's say in whether this is a good moment to ask for a review.
class IRateAppDelegate {
public:
    virtual ~IRateAppDelegate() = default;

    virtual bool HasUserPlayedEnoughTime() const = 0;

    /// Judges what the game handed to `RateAppController::PrepareRateAppPrompt`.
    virtual bool HasUserAccomplishedAGoodResult(const std::any& rateAppData) const = 0;
};

} // namespace KorvelUtilities::BGEngine
