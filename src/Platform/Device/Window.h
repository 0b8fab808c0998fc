#pragma once

#include "Platform/Core/Services/IDisplay.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Platform {

struct DecodedPicture;

/// The real window with its GL context. However it is resized, it shows the same logical screen, letterboxed.
class Window final : public IDisplay {
public:
    /// Throws one line for the player when there is no display.
    Window(const std::string& title, std::optional<PixelSize> screenSize);
    ~Window() override;

    PixelSize screenSize() const override { return screenSize_; }
    Rect safeArea() const override { return {{}, screenSize_.ToVec2()}; }
    ScreenOrientation orientation() const override { return ScreenOrientation::LandscapeLeft; }
    std::vector<PixelSize> resolutions() const override;
    void SetResolution(PixelSize size) override { requestedSize_ = size; }
    bool isFullScreen() const override { return isFullScreen_; }
    void SetFullScreen(bool isFullScreen) override;
    void SetSleepAllowed(bool isAllowed) override;

    bool hasRequestedResolution() const { return requestedSize_.has_value(); }

    /// Puts a requested resolution into effect.
    void BeginFrame();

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

    Vec2 drawableSize() const;

    Video video_;
    PixelSize screenSize_;
    std::optional<PixelSize> requestedSize_;
    bool isFullScreen_ = false;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

} // namespace Platform
