#pragma once

#include "Platform/Core/Geometry.h"

#include <optional>

struct SDL_Window;

namespace Platform {

/// The window's size as the X server has it; none on another window system. SDL takes a full-screen request on X11
/// for granted and reports the display's size, even when no window manager is there to carry it out.
std::optional<PixelSize> X11WindowSize(SDL_Window* window);

} // namespace Platform
