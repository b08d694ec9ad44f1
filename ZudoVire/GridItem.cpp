/*
 * Gives each GridItem kind its case name, with "none" for a value outside the enum, and builds a
 * grid of rows that each hold copies of one item.
 */
#include "ZudoVire/GridItem.h"

namespace ZudoVire {

std::string_view name(GridItem::Kind kind) {
    switch (kind) {
    case GridItem::Kind::fadedOrange:
        return "fadedOrange";
    case GridItem::Kind::none:
        return "none";
    case GridItem::Kind::orange:
        return "orange";
    case GridItem::Kind::blue:
        return "blue";
    }
    return "none";
}

Grid rectangularGrid(std::size_t rows, std::size_t columns, GridItem item) {
    return Grid(rows, std::vector<GridItem>(columns, item));
}

} // namespace ZudoVire
