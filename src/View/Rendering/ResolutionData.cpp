/*
 * Builds the resolution names that VarnelSettings also uses as lookup keys.
 */
#include "View/Rendering/ResolutionData.h"

std::string ResolutionData::NameForResolution(Platform::PixelSize size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}
