/*
 * Opens an SDL window with an OpenGL ES context and converts between three sizes: the app's
 * screen, the window in its own coordinates, and the pixels drawn to. The app's requests wait in
 * `requests_` until `BeginFrame` carries them out through the private `IWindowSystem` methods.
 * What the window then really becomes arrives as events, and `FollowSizeEvent` updates all three
 * sizes from them. `viewport` and `ToScreen` use the same sizes, so drawing and pointer agree.
 */
#include "Platform/Device/Window.h"

#include "Platform/Device/X11WindowSize.h"
#include "Platform/Render/DecodedPicture.h"
#include "Platform/Render/PinLoadedLibraries.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace Platform {
namespace {

constexpr float comfortableShareOfDesktop = 0.85f;

/// Offered beside the display's own modes, of which a compositor often lists just one.
constexpr std::array<PixelSize, 6> commonSizes{
    {{1024, 576}, {1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}, {3840, 2160}}};

// The largest whole multiple of 16:9 within the share of the desktop. For a usable 1920x1040 the
// room is 1632x884, which allows 102 and 98 units, so the size is 1568x882. The rectangle is
// filled beforehand in case SDL cannot tell, and the result is at least 320x180.
PixelSize DefaultScreenSize() {
    SDL_Rect desktop{0, 0, commonSizes.front().width, commonSizes.front().height};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vec2 room = Vec2(desktop.w, desktop.h) * comfortableShareOfDesktop;
    const int multiple = std::max(20, static_cast<int>(std::min(room.x / 16, room.y / 9)));
    return {16 * multiple, 9 * multiple};
}

PixelSize AtLeastOnePixel(PixelSize size) {
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

Vec2 Reciprocal(Vec2 vector) {
    return {1 / vector.x, 1 / vector.y};
}

SDL_Window* CreateWindow(const std::string& title, PixelSize size) {
    // The attributes must be set before the window is made, since SDL chooses the window's pixel
    // format by them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr attribute : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(attribute, 8);
    }
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

} // namespace

Window::Video::Video() {
    const char* noDisplay = "There is no display to open a window on.";

    // Asking SDL would make the libraries of each driver that it tries complain.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error(noDisplay);
    }
    // At default priority the hint gives way to a driver named in the environment. Where Wayland
    // runs, X11 is still tried first.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL would otherwise ask the compositor to stand aside for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        // A destructor does not run for an object whose constructor throws, so SDL is shut down
        // here.
        SDL_Quit();
        throw std::runtime_error(noDisplay);
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

// The order of the members matters: `video_` comes first, so SDL runs before `DefaultScreenSize`
// asks for the desktop, and it is destroyed last, after the context and the window. A window that
// could not be made leaves the context null, so one check covers both failures.
Window::Window(const std::string& title, std::optional<PixelSize> screenSize)
    : screenSize_(screenSize.value_or(DefaultScreenSize())), requests_(screenSize_),
      window_(CreateWindow(title, screenSize_), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!context_) {
        throw std::runtime_error(fmt::format("Cannot open a window with OpenGL ES 3.0: {}", SDL_GetError()));
    }
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    // SDL leaves these events off by default, and without them `IsSizeEvent` would not see the X
    // server's own size changes.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    ReadWindowSize();
}

Window::~Window() {
    // The body runs before the members are destroyed, so this happens while the context and the
    // window still exist.
    PinLoadedLibraries();
}

std::vector<PixelSize> Window::resolutions() const {
    const int display = std::max(SDL_GetWindowDisplayIndex(window_.get()), 0);
    std::vector<PixelSize> sizes;
    for (int index = 0; index < SDL_GetNumDisplayModes(display); ++index) {
        if (SDL_DisplayMode mode; SDL_GetDisplayMode(display, index, &mode) == 0 && mode.w >= mode.h) {
            sizes.push_back({mode.w, mode.h});
        }
    }
    // Stays empty if SDL cannot tell the bounds, and then none of the common sizes is offered.
    SDL_Rect desktop{};
    SDL_GetDisplayBounds(display, &desktop);
    std::ranges::copy_if(commonSizes, std::back_inserter(sizes),
                         [&](PixelSize size) { return size.width <= desktop.w && size.height <= desktop.h; });
    // The size a window opens at unasked, so that the choice that shows it at first can be made again.
    sizes.push_back(DefaultScreenSize());

    std::ranges::sort(sizes, {}, [](PixelSize size) { return std::pair(size.width, size.height); });
    return sizes;
}

void Window::SetSleepAllowed(bool isAllowed) {
    isAllowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void Window::BeginFrame() {
    requests_.CarryOut(*this);
}

bool Window::FollowSizeEvent(const SDL_Event& event) {
    const bool isSizeEvent = IsSizeEvent(event);
    if (isSizeEvent) {
        ReadWindowSize();
        // The screen takes the size that the window got, even where the app had asked for another.
        screenSize_ = windowSize_;
        requests_.FollowWindow(windowSize_);
    }
    return isSizeEvent;
}

bool Window::IsSizeEvent(const SDL_Event& event) const {
    if (event.type == SDL_WINDOWEVENT) {
        return event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
    }
    // An event that gives this window no size counts as the present size, and so as no change.
    return event.type == SDL_SYSWMEVENT &&
           X11ConfiguredSize(window_.get(), *event.syswm.msg).value_or(windowSize_) != windowSize_;
}

void Window::ReadWindowSize() {
    PixelSize reported;
    SDL_GetWindowSize(window_.get(), &reported.width, &reported.height);
    PixelSize drawable;
    SDL_GL_GetDrawableSize(window_.get(), &drawable.width, &drawable.height);
    // The ratio comes from SDL's two sizes and is then applied to the true one. If SDL reports
    // 800x600 with 1600x1200 pixels, the ratio is 2, and a window that X11 has at 1000x700 gets
    // 2000x1400 pixels. At least one pixel on each side keeps the division defined.
    const Vec2 pixelsPerPoint = AtLeastOnePixel(drawable).ToVec2() * Reciprocal(AtLeastOnePixel(reported).ToVec2());

    // SDL's drawable is off by as much as its window: on X11 both may be, elsewhere neither is.
    windowSize_ = AtLeastOnePixel(X11WindowSize(window_.get()).value_or(reported));
    drawableSize_ = windowSize_.ToVec2() * pixelsPerPoint;
}

void Window::ResizeWindow(PixelSize size) {
    SDL_SetWindowSize(window_.get(), size.width, size.height);
}

void Window::MakeWindowFullScreen(bool isFullScreen) {
    SDL_SetWindowFullscreen(window_.get(), isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

Rect Window::viewport() const {
    const Vec2 screen = screenSize_.ToVec2();
    // The smaller ratio fits the whole screen in, and the rest becomes bars. A 1280x720 screen in
    // 1920x1200 pixels is scaled by 1.5 to 1920x1080, with its origin at (0, 60).
    const Vec2 size = screen * std::min(drawableSize_.x / screen.x, drawableSize_.y / screen.y);
    return {(drawableSize_ - size) / 2, size};
}

Vec2 Window::ToScreen(Vec2 windowPoint) const {
    // Goes from points to pixels, turns y to run up, takes off the bar and undoes the scale. In
    // the example of `viewport`, at one pixel per point, (960, 60) becomes (960, 1140), then (960,
    // 1080) within the picture, and (640, 720) on the screen. Points on the bars fall outside the
    // screen.
    const Vec2 pixel = windowPoint * (drawableSize_.x / static_cast<float>(windowSize_.width));
    const Rect shown = viewport();
    return (Vec2(pixel.x, drawableSize_.y - pixel.y) - shown.origin) * (screenSize_.ToVec2().x / shown.size.x);
}

void Window::SetIcon(DecodedPicture icon) {
    // The surface borrows the pixels of `icon`, at four bytes each, and SDL copies them for the
    // window, so both may go when this returns.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.width, icon.size.height, 32,
                                                              4 * icon.size.width, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::Present() {
    SDL_GL_SwapWindow(window_.get());
}

} // namespace Platform
