#pragma once

namespace KorvelUtilities::Base {

/// The position of element `j` of row `i` in an array of rows.
struct IndexPath {
    int i = 0;
    int j = 0;
};

} // namespace KorvelUtilities::Base
