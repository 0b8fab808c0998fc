#pragma once

#include "Platform/Core/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

/// Red, green, blue and alpha bytes, top row first.
struct DecodedPicture {
    /// Reads a ".webp" or ".png" file, with straight alpha. None when it cannot.
    static std::optional<DecodedPicture> Load(const std::string& file);

    bool SavePng(const std::string& file) const;

    void PremultiplyAlpha();
    bool isOpaque() const;

    /// The next mipmap level. Requires premultiplied alpha.
    DecodedPicture Halved() const;

    PixelSize size;
    std::vector<std::uint8_t> pixels;
};

} // namespace Platform
