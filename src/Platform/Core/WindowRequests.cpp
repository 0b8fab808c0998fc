#include "Platform/Core/WindowRequests.h"

#include <utility>

namespace Platform {

void WindowRequests::CarryOut(IWindowSystem& window) {
    const auto size = std::exchange(size_, std::nullopt);
    const auto fullScreen = std::exchange(fullScreen_, std::nullopt);
    // The window may report its old size before it takes this one.
    const PixelSize resolution = resolution_ = size.value_or(resolution_);
    const bool isLeavingFullScreen = fullScreen && !*fullScreen && isFullScreen_;
    if (fullScreen && *fullScreen != isFullScreen_) {
        isFullScreen_ = *fullScreen;
        window.MakeWindowFullScreen(isFullScreen_);
    }
    // A window system forgets a size asked for in full screen, or never hears of it, so a window that leaves full
    // screen is given its resolution again.
    if (!isFullScreen_ && (size || isLeavingFullScreen)) {
        window.ResizeWindow(resolution);
    }
}

void WindowRequests::FollowWindow(PixelSize windowSize) {
    if (!isFullScreen_) {
        resolution_ = windowSize;
    }
}

} // namespace Platform
