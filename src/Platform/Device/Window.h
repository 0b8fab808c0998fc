#pragma once

#include "Platform/Core/Services/IDisplay.h"
#include "Platform/Core/WindowRequests.h"

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace Platform {

struct DecodedPicture;

/// The real window with its GL context. Its screen takes each size that the window reports, however late its window
/// manager carries out the app's requests; until then the screen is drawn letterboxed in the window as it is.
class Window final : public IDisplay, private IWindowSystem {
public:
    /// Throws one line for the player when there is no display.
    Window(const std::string& title, std::optional<PixelSize> screenSize);
    ~Window() override;

    PixelSize screenSize() const override { return screenSize_; }
    Rect safeArea() const override { return {{}, screenSize_.ToVec2()}; }
    ScreenOrientation orientation() const override { return ScreenOrientation::LandscapeLeft; }
    std::vector<PixelSize> resolutions() const override;
    PixelSize resolution() const override { return requests_.resolution(); }
    void SetResolution(PixelSize size) override { requests_.RequestSize(size); }
    bool isFullScreen() const override { return requests_.isFullScreen(); }
    void SetFullScreen(bool isFullScreen) override { requests_.RequestFullScreen(isFullScreen); }
    void SetSleepAllowed(bool isAllowed) override;

    bool hasPendingRequest() const { return requests_.isPending(); }

    /// Carries out the app's requests of the window.
    void BeginFrame();

    /// Whoever changed the window's size, the screen, drawing and the pointer follow, and this answers true. Other
    /// events leave it alone, since reading the size asks the window system.
    bool FollowSizeEvent(const SDL_Event& event);

    /// Where the screen lies in the window, in its real pixels.
    Rect viewport() const;

    /// From the window's coordinates, in which y runs down.
    Vec2 ToScreen(Vec2 windowPoint) const;

    void SetIcon(DecodedPicture icon);
    void Present();

private:
    /// Keeps SDL's video running.
    struct Video {
        Video();
        ~Video();
    };

    bool IsSizeEvent(const SDL_Event& event) const;
    void ReadWindowSize();
    void ResizeWindow(PixelSize size) override;
    void MakeWindowFullScreen(bool isFullScreen) override;

    Video video_;
    PixelSize screenSize_;
    WindowRequests requests_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;

    /// In the window's coordinates, and in pixels.
    PixelSize windowSize_;
    Vec2 drawableSize_;
};

} // namespace Platform
