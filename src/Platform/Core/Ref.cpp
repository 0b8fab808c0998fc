/*
 * Turns the use of an empty `Ref` into a `std::logic_error`.
 */
#include "Platform/Core/Ref.h"

#include <stdexcept>

namespace Platform {

void ThrowEmptyRef() {
    throw std::logic_error("Used a reference to an object that does not exist (any more)");
}

} // namespace Platform
