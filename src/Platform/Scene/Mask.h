#pragma once

#include "Platform/Scene/Node.h"

namespace Platform {

/// Clips the drawing and the hits of a node's descendants.
class Mask : public Component {
public:
    enum class Shape {
        Rectangle,

        /// Wherever the node's own graphic is not transparent. Hits are clipped to the rectangle.
        Picture,
    };

    explicit Mask(Shape maskShape = Shape::Rectangle) : shape(maskShape) {}

    Shape shape;
    bool isEnabled = true;

    /// Whether a picture mask's graphic is drawn as well.
    bool showsGraphic = true;

private:
    void Register(ListedComponents& listed) final { listed.mask = this; }
};

} // namespace Platform
