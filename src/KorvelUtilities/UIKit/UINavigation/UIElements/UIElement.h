#pragma once

#include "KorvelUtilities/EngineCore/PlatformNames.h"

namespace KorvelUtilities::UIKit {

/// The base of every piece of the interface, and by itself a plain container. Make one with `UIObject::Create`.
class UIElement : public Platform::Component {
public:
    /// Runs once, when the node has its size. An override calls its base first and then creates its children.
    virtual void Initialize() {}
};

} // namespace KorvelUtilities::UIKit
