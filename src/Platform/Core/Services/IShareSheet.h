#pragma once

namespace Platform {

/// The system's sheet for sharing a picture of the screen.
class IShareSheet {
public:
    virtual ~IShareSheet() = default;

    /// False where there is no such sheet.
    virtual bool ShareScreenshot() = 0;
};

} // namespace Platform
