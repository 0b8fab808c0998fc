#pragma once

#include "Platform/Core/Color.h"
#include "Platform/Scene/Node.h"

namespace Platform {

class Painter;
struct Material;

/// What a node shows, and what makes it a target for the pointer. The base draws nothing.
class Graphic : public Component {
public:
    /// Draws into `rect`, the node's rectangle in its own space.
    virtual void Paint(Painter& painter, const Rect& rect) const;

    void SetAlpha(float alpha) { color.a = alpha; }

    Color color = Color::white;

    /// Multiplies `color`; a button's state sets it.
    Color tint = Color::white;

    /// Off neither draws nor takes hits.
    bool isEnabled = true;
    bool isHitTarget = true;
    const Material* material = nullptr;

private:
    void Register(ListedComponents& listed) final;
};

} // namespace Platform
