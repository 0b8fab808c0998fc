#pragma once

#include "Platform/Core/Geometry.h"

#include <optional>

struct SDL_Window;
struct SDL_SysWMmsg;

namespace Platform {

/// The window's size as the X server has it; none on another window system. SDL takes a full-screen request on X11
/// for granted and reports the display's size, even when no window manager is there to carry it out.
std::optional<PixelSize> X11WindowSize(SDL_Window* window);

/// The size that an event of the X server gives the window, when it is one that configures it. SDL reports no size
/// event when a window manager grants, late, the size that SDL took for granted.
std::optional<PixelSize> X11ConfiguredSize(SDL_Window* window, const SDL_SysWMmsg& message);

} // namespace Platform
