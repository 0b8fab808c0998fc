#pragma once

namespace KorvelUtilities::Base {

/// A pair of bounds.
template <class T>
struct Range {
    T from{};
    T to{};
};

} // namespace KorvelUtilities::Base
