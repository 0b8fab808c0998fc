#pragma once

#include "KorvelUtilities/BGEngine/Controllers/RateApp/IRateAppDelegate.h"
#include "KorvelUtilities/BGEngine/Controllers/RateApp/NativeRateAppDisplayer.h"

namespace KorvelUtilities::BGEngine {

class SettingsStore;

/// Decides whether to ask for a store review after a game, and asks.
class RateAppController {
public:
    static constexpr int daysToWaitBetweenPrompts = 7;

    RateAppController(SettingsStore& settingsStore, std::unique_ptr<const IRateAppDelegate> rateAppDelegate);

    /// Called when a game ends. `data` is only passed on to the delegate.
    void PrepareRateAppPrompt(std::any data);
    bool ShouldDisplayRateAppPrompt() const;
    void DisplayNativeRateAppPrompt();

    void SetData(std::any rateAppData) { data_ = std::move(rateAppData); }
    void ClearData() { data_.reset(); }

private:
    bool HasWaitedLongEnough() const;

    SettingsStore& settingsStore_;
    std::unique_ptr<const IRateAppDelegate> rateAppDelegate_;
    NativeRateAppDisplayer displayer_;
    std::any data_;
};

} // namespace KorvelUtilities::BGEngine
