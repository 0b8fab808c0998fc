#pragma once

#include <string>

namespace Platform {

/// The system's sheet for sharing a picture of the screen.
class IShareSheet {
public:
    virtual ~IShareSheet() = default;

    /// Offers the frame drawn last as a PNG file of that name. False where there is no such sheet.
    virtual bool ShareScreenshot(const std::string& fileName, const std::string& subject) = 0;
};

} // namespace Platform
