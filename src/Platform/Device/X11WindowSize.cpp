/*
 * Asks the X server itself about the window, or reads what one of its events says, where SDL's own
 * figures may be ahead of the truth. Both functions first get the native handles from `X11Info`,
 * and answer none on any other window system.
 */
#include "Platform/Device/X11WindowSize.h"

// Apart from the rest, because Xlib's names and macros clash with ours.
#include <SDL.h>
#include <SDL_syswm.h>

namespace Platform {

namespace {

std::optional<SDL_SysWMinfo> X11Info(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL compares this version with its own and refuses to fill in the rest without it, so it
    // must be set before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    return info;
}

} // namespace

std::optional<PixelSize> X11WindowSize(SDL_Window* window) {
    const auto info = X11Info(window);
    if (!info) {
        return std::nullopt;
    }
    ::Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    if (!XGetGeometry(info->info.x11.display, info->info.x11.window, &root, &x, &y, &width, &height, &border, &depth)) {
        return std::nullopt;
    }
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PixelSize> X11ConfiguredSize(SDL_Window* window, const SDL_SysWMmsg& message) {
    // The subsystem is checked first, because the message is a union whose X11 part means
    // something only under X11.
    if (message.subsystem != SDL_SYSWM_X11 || message.msg.x11.event.type != ConfigureNotify) {
        return std::nullopt;
    }
    const XConfigureEvent& configured = message.msg.x11.event.xconfigure;
    const auto info = X11Info(window);
    // Events of other X windows can come the same way, and their sizes say nothing of this one.
    if (!info || configured.window != info->info.x11.window) {
        return std::nullopt;
    }
    return PixelSize{configured.width, configured.height};
}

} // namespace Platform
