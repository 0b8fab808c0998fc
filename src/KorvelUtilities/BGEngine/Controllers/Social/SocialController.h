#pragma once

#include <string>

namespace KorvelUtilities::BGEngine {

/// Lets the user pass a picture of the screen on through the system's share sheet.
class SocialController {
public:
    /// Waits until the current frame has been drawn, so that the picture shows what the caller has just changed.
    static void ShareScreenshot(const std::string& screenshotName, const std::string& subject);
};

} // namespace KorvelUtilities::BGEngine
