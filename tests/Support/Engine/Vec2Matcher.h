/*
 * Prints vectors readably in test output and matches points less than 0.02 apart.
 */
#pragma once

#include "Platform/Core/Geometry.h"

#include <gmock/gmock.h>

namespace Platform {

inline void PrintTo(const Vec2& vector, std::ostream* stream) {
    *stream << '(' << vector.x << ", " << vector.y << ')';
}

MATCHER_P2(IsAt, x, y, "") {
    return (arg - Vec2(x, y)).length() < 0.02f;
}

} // namespace Platform
