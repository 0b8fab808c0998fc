#pragma once

#include "Platform/Core/Geometry.h"

#include <vector>

namespace Platform {

enum class ScreenOrientation { LandscapeLeft, LandscapeRight };

/// The screen as the app sees it: landscape, and of the size that its window has.
class IDisplay {
public:
    virtual ~IDisplay() = default;

    virtual PixelSize screenSize() const = 0;

    /// The part of the screen that no cut-out covers, in pixels.
    virtual Rect safeArea() const = 0;
    virtual ScreenOrientation orientation() const = 0;

    /// The display's modes, smallest first. A size appears once for each refresh rate.
    virtual std::vector<PixelSize> resolutions() const = 0;

    /// Both are carried out in the next frame, and the screen takes each size that the window then reports, however
    /// late it comes and whatever the window system made of the request.
    virtual void SetResolution(PixelSize size) = 0;
    virtual void SetFullScreen(bool isFullScreen) = 0;

    /// As last asked.
    virtual bool isFullScreen() const = 0;

    /// The size of the window out of full screen: as last asked in full screen, and otherwise as the window has it.
    virtual PixelSize resolution() const = 0;

    /// Off keeps the display awake; on leaves it to the system's own setting.
    virtual void SetSleepAllowed(bool isAllowed) = 0;
};

} // namespace Platform
