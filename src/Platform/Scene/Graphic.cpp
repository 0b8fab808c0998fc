/*
 * Enters a graphic in its node's list, and throws on a second one, which leaves the first in
 * place.
 */
#include "Platform/Scene/Graphic.h"

#include <stdexcept>

namespace Platform {

void Graphic::Paint(Painter&, const Rect&) const {}

void Graphic::Register(ListedComponents& listed) {
    if (listed.graphic) {
        throw std::logic_error("The node \"" + node().name + "\" has a graphic already");
    }
    listed.graphic = this;
}

} // namespace Platform
