#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace Worksheet {

// Where one item of a sheet goes: items are set in rows of `columns`, left to right, and a
// row never breaks across pages. A row taller than a whole page stands alone on its page,
// shrunk by `scale` to fit.
struct Placement {
    std::size_t item = 0;
    int page = 0;   // from 0
    int column = 0; // from 0
    double top = 0; // from the top of the page's content area
    double rowHeight = 0;
    double scale = 1;
};

// The rows of items of the given heights on pages whose content area is `firstPageHeight`
// tall on the first page (below its header) and `pageHeight` on the others, `gap` apart.
std::vector<Placement> flowRows(std::span<const double> heights, int columns, double gap,
                                double firstPageHeight, double pageHeight);

// The number of pages the placements fill.
int pageCount(std::span<const Placement> placements);

} // namespace Worksheet
