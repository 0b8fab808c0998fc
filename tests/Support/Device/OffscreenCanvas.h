#pragma once

#include "Platform/Render/DecodedPicture.h"
#include "Platform/Render/Renderer.h"

/// A GL context without a window, and the real renderer drawing into it.
class OffscreenCanvas {
public:
    explicit OffscreenCanvas(Platform::PixelSize size);
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;
    ~OffscreenCanvas();

    Platform::PixelSize size() const { return size_; }

    /// Fills the canvas with a screen of that size, and waits until the driver is done.
    void Draw(const Platform::DrawList& list, Platform::Vec2 screenSize);
    Platform::DecodedPicture ReadPixels() const;

private:
    Platform::PixelSize size_;
    void* display_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
    std::optional<Platform::Renderer> renderer_;
};
