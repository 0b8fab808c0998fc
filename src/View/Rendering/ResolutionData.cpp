#include "View/Rendering/ResolutionData.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Services/IDisplay.h"

std::string ResolutionData::NameForResolution(Platform::PixelSize size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

ResolutionData ResolutionData::ScreenResolution() {
    const auto size = Platform::Engine::Current().services().display.screenSize();
    return {NameForResolution(size), size};
}
