#pragma once

#include "Platform/Core/Geometry.h"

#include <string>

/// A display resolution as the options offer it.
struct ResolutionData {
    std::string name;
    Platform::PixelSize resolution;

    /// For example "1920x1080".
    static std::string NameForResolution(Platform::PixelSize size);
};
