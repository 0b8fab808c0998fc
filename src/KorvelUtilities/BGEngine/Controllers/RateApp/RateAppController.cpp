/*
 * Holds the data of the last game while the native prompt is being prepared, and allows the prompt
 * only when all conditions agree. Displaying it clears the data and stores the time, which starts
 * the next waiting period.
 */
#include "KorvelUtilities/BGEngine/Controllers/RateApp/RateAppController.h"

#include "KorvelUtilities/BGEngine/Controllers/Store/SettingsStore.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Services/ISystem.h"

namespace KorvelUtilities::BGEngine {

namespace {

Base::DateTime UtcNow() {
    return Platform::Engine::Current().services().system.utcNow();
}

} // namespace

RateAppController::RateAppController(SettingsStore& settingsStore,
                                     std::unique_ptr<const IRateAppDelegate> rateAppDelegate)
    : settingsStore_(settingsStore), rateAppDelegate_(std::move(rateAppDelegate)) {}

void RateAppController::PrepareRateAppPrompt(std::any data) {
    SetData(std::move(data));
    displayer_.PrepareNativePrompt();
}

bool RateAppController::ShouldDisplayRateAppPrompt() const {
    // The delegate comes last, so it judges only data that is present.
    return displayer_.isPromptPrepared() && data_.has_value() && HasWaitedLongEnough() &&
           rateAppDelegate_->HasUserPlayedEnoughTime() && rateAppDelegate_->HasUserAccomplishedAGoodResult(data_);
}

void RateAppController::DisplayNativeRateAppPrompt() {
    displayer_.DisplayNativePromptIfAvailable();
    // Blocks another prompt until new data is set, even while the displayer's flag still awaits
    // its callback.
    ClearData();
    settingsStore_.SaveDateOfRateAppPopupDisplayAttempt(UtcNow());
}

bool RateAppController::HasWaitedLongEnough() const {
    const auto lastAttempt = settingsStore_.dateOfRateAppPopupDisplayAttempt();
    // Without an earlier attempt there is no wait. After one on Monday at 10:00 UTC, this turns
    // true at exactly 10:00 on the next Monday.
    return !lastAttempt || *lastAttempt <= UtcNow() - std::chrono::days(daysToWaitBetweenPrompts);
}

} // namespace KorvelUtilities::BGEngine
