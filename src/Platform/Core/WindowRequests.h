#pragma once

#include "Platform/Core/Geometry.h"

#include <optional>

namespace Platform {

/// What carries out the app's wishes for its window. A window system may refuse any of them, or do otherwise than
/// asked: keep the window inside the desktop, or ignore full screen for want of a window manager.
class IWindowSystem {
public:
    virtual ~IWindowSystem() = default;

    /// The size that the window really has, in the units of `ResizeWindow`.
    virtual PixelSize windowSize() const = 0;

    /// A full-screen window keeps the size for when it leaves full screen.
    virtual void ResizeWindow(PixelSize size) = 0;
    virtual void MakeWindowFullScreen(bool isFullScreen) = 0;
};

/// The app's wishes for its window's size and full-screen state, kept until the next frame begins and then carried
/// out together. The screen then takes the size that the window has, which need not be the size that was asked for.
class WindowRequests {
public:
    void RequestSize(PixelSize size) { size_ = size; }
    void RequestFullScreen(bool isFullScreen) { fullScreen_ = isFullScreen; }

    bool isPending() const { return size_ || fullScreen_; }

    /// As last asked, carried out or not.
    bool isFullScreen() const { return fullScreen_.value_or(isFullScreen_); }

    /// Answers the window's size afterwards, or none when nothing was asked.
    std::optional<PixelSize> CarryOut(IWindowSystem& window);

private:
    std::optional<PixelSize> size_;
    std::optional<bool> fullScreen_;
    bool isFullScreen_ = false;
};

} // namespace Platform
