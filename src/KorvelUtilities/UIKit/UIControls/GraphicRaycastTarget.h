#pragma once

#include "Platform/Scene/Graphic.h"

namespace KorvelUtilities::UIKit {

/// Draws nothing, and still takes the pointer's hits.
class GraphicRaycastTarget : public Platform::Graphic {};

} // namespace KorvelUtilities::UIKit
