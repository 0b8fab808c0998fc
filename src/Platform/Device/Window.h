#pragma once

#include "Platform/Core/Services/IDisplay.h"
#include "Platform/Core/WindowRequests.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Platform {

struct DecodedPicture;

/// The real window with its GL context. However it is resized, it shows the same logical screen, letterboxed. Only
/// the app's own requests change that screen, which then takes the size the window really got.
class Window final : public IDisplay, private IWindowSystem {
public:
    /// Throws one line for the player when there is no display.
    Window(const std::string& title, std::optional<PixelSize> screenSize);
    ~Window() override;

    PixelSize screenSize() const override { return screenSize_; }
    Rect safeArea() const override { return {{}, screenSize_.ToVec2()}; }
    ScreenOrientation orientation() const override { return ScreenOrientation::LandscapeLeft; }
    std::vector<PixelSize> resolutions() const override;
    void SetResolution(PixelSize size) override { requests_.RequestSize(size); }
    bool isFullScreen() const override { return requests_.isFullScreen(); }
    void SetFullScreen(bool isFullScreen) override { requests_.RequestFullScreen(isFullScreen); }
    void SetSleepAllowed(bool isAllowed) override;

    bool hasPendingRequest() const { return requests_.isPending(); }

    /// Carries out the app's requests of the window.
    void BeginFrame();

    /// After any event of the window: whoever changed it, drawing and the pointer follow.
    void ReadWindowSize();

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

    PixelSize windowSize() const override { return windowSize_; }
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
