#pragma once

#include "Platform/Core/Geometry.h"

#include <optional>

namespace Platform {

/// What carries out the app's wishes for its window. A window system may refuse any of them, do otherwise than asked,
/// or answer late: keep the window inside the desktop, ignore full screen for want of a window manager, or resize the
/// window only when its window manager gets round to it. It reports each size that the window takes as it comes.
class IWindowSystem {
public:
    virtual ~IWindowSystem() = default;

    virtual void ResizeWindow(PixelSize size) = 0;
    virtual void MakeWindowFullScreen(bool isFullScreen) = 0;
};

/// The app's wishes for its window's size and full-screen state, kept until the next frame begins and then carried
/// out together. The screen does not wait for them: it takes each size that the window reports, whenever that comes.
class WindowRequests {
public:
    explicit WindowRequests(PixelSize windowSize) : resolution_(windowSize) {}

    void RequestSize(PixelSize size) { size_ = size; }
    void RequestFullScreen(bool isFullScreen) { fullScreen_ = isFullScreen; }

    bool isPending() const { return size_ || fullScreen_; }

    /// As last asked, carried out or not.
    bool isFullScreen() const { return fullScreen_.value_or(isFullScreen_); }

    /// The window's size out of full screen: as last asked in full screen, and otherwise as the window has it.
    PixelSize resolution() const { return size_.value_or(resolution_); }

    void CarryOut(IWindowSystem& window);

    /// After each size event of the window.
    void FollowWindow(PixelSize windowSize);

private:
    std::optional<PixelSize> size_;
    std::optional<bool> fullScreen_;
    bool isFullScreen_ = false;
    PixelSize resolution_;
};

} // namespace Platform
