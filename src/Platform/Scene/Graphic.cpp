#include "Platform/Scene/Graphic.h"

#include <stdexcept>

namespace Platform {

void Graphic::Paint(Painter&, const Rect&) const {}

void Graphic::Register(DrawnComponents& drawn) {
    if (drawn.graphic) {
        throw std::logic_error("The node \"" + node().name + "\" has a graphic already");
    }
    drawn.graphic = this;
}

} // namespace Platform
