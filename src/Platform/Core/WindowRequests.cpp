#include "Platform/Core/WindowRequests.h"

#include <utility>

namespace Platform {

std::optional<PixelSize> WindowRequests::CarryOut(IWindowSystem& window) {
    if (!isPending()) {
        return std::nullopt;
    }
    const PixelSize sizeBefore = window.windowSize();
    if (const auto fullScreen = std::exchange(fullScreen_, std::nullopt); fullScreen && *fullScreen != isFullScreen_) {
        isFullScreen_ = *fullScreen;
        window.MakeWindowFullScreen(isFullScreen_);
    }
    // Asking for the size that the window has is asking for a change of mode alone, so that a window leaving full
    // screen gets back its own size rather than the display's.
    if (const auto size = std::exchange(size_, std::nullopt); size && *size != sizeBefore) {
        window.ResizeWindow(*size);
    }
    return window.windowSize();
}

} // namespace Platform
