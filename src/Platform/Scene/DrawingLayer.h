#pragma once

#include "Platform/Scene/Node.h"

namespace Platform {

/// Draws its node's subtree and routes the pointer into it. What lies under no layer is neither drawn nor hit.
class DrawingLayer : public Component {
public:
    /// Off hides the subtree from the eye and the pointer.
    bool isEnabled = true;

    /// With an order the subtree is sorted among the scene's layers, free of the masks above it; without one it is
    /// drawn in place.
    std::optional<int> sortingOrder;

private:
    void Register(ListedComponents& listed) final { listed.layer = this; }
};

} // namespace Platform
