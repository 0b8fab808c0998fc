/*
 * Drives the store's two-step review flow through callbacks that share one flag. A successful
 * preparation sets the flag, and the end of a launch clears it whatever the result, so the next
 * prompt needs a new preparation.
 */
#include "KorvelUtilities/BGEngine/Controllers/RateApp/NativeRateAppDisplayer.h"

#include "KorvelUtilities/Logging/KVLog.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Services/IStoreReview.h"

namespace KorvelUtilities::BGEngine {

namespace {

using Logging::KVLog;
using Result = Platform::IStoreReview::Result;

Platform::IStoreReview& ReviewService() {
    return Platform::Engine::Current().services().storeReview;
}

/// A device without a store is no fault, and would otherwise report one after every game.
void LogFailure(Result result, std::string_view errorName, const std::string& messagePrefix) {
    if (result == Result::Failed) {
        KVLog::LogError(errorName, messagePrefix + "Failed");
    } else if (result == Result::Unavailable) {
        KVLog::Log(messagePrefix + "Unavailable");
    }
}

} // namespace

void NativeRateAppDisplayer::PrepareNativePrompt() {
    // The flag changes only when the callback runs, so it may still hold its old value when this
    // method returns. A failed preparation also clears an earlier success.
    ReviewService().RequestReviewFlow([isPrepared = isPromptPrepared_](Result result) {
        *isPrepared = result == Result::Success;
        LogFailure(result, "RequestAndroidAppReviewFlow", "Error requesting in-app review: ");
    });
}

void NativeRateAppDisplayer::DisplayNativePromptIfAvailable() {
    KVLog::Log("Attempting to display native rate app prompt");
    // The flag is not checked here; callers ask `isPromptPrepared()` beforehand.
    ReviewService().LaunchReviewFlow([isPrepared = isPromptPrepared_](Result result) {
        *isPrepared = false;
        LogFailure(result, "LaunchAndroidAppReviewFlow", "Error launching in-app review: ");
    });
}

} // namespace KorvelUtilities::BGEngine
