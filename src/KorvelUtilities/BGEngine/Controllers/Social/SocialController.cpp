/*
 * Hands a screenshot request to the system's share sheet on the next frame and logs a warning if
 * the sheet reports failure.
 */
#include "KorvelUtilities/BGEngine/Controllers/Social/SocialController.h"

#include "KorvelUtilities/Logging/KVLog.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Services/IShareSheet.h"
#include "Platform/Streams/Timers.h"

namespace KorvelUtilities::BGEngine {

void SocialController::ShareScreenshot(const std::string& screenshotName, const std::string& subject) {
    // Both texts are copied because the callback runs after the call has returned. The method is
    // static, so the engine serves as the subscription's owner.
    Platform::NextFrame().Subscribe(Platform::Engine::Current(), [screenshotName, subject] {
        if (!Platform::Engine::Current().services().shareSheet.ShareScreenshot(screenshotName, subject)) {
            Logging::KVLog::LogWarning("This device cannot share a screenshot");
        }
    });
}

} // namespace KorvelUtilities::BGEngine
