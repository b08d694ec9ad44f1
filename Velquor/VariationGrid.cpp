/*
 * Picks the variations grid's column count and side inset for a width, trying 6 columns down to 1.
 */
#include "Velquor/VariationGrid.h"

#include <algorithm>

namespace Velquor {

namespace {

double requiredWidth(int columns) {
    return VariationGrid::cardWidth * columns + VariationGrid::spacing * (columns - 1) +
           2 * VariationGrid::minimumSideInset;
}

} // namespace

VariationGrid variationGrid(double width) {
    VariationGrid grid;
    for (int n = VariationGrid::maximumColumns; n >= 1; --n) {
        if (width >= requiredWidth(n)) {
            grid.columns = n;
            grid.sideInset = (width - requiredWidth(n)) / 2 + VariationGrid::minimumSideInset;
            return grid;
        }
    }
    // Reached only when one column does not fit: width 200 gives itemWidth 168, with 1 column and
    // inset 16.
    grid.itemWidth = std::max(0.0, width - 2 * VariationGrid::minimumSideInset);
    return grid;
}

} // namespace Velquor
