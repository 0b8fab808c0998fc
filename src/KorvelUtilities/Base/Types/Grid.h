/*
 * Row and column pairs that start at zero and check no bounds.
 */
#pragma once

namespace KorvelUtilities::Base {

struct GridSize {
    int rows = 0;
    int columns = 0;
};

struct GridIndex {
    int row = 0;
    int column = 0;
};

} // namespace KorvelUtilities::Base
