#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <vector>

namespace ZudoVireView {

// A wrapping row layout: children in order, left to right, a new row when the next child would
// pass the proposed width. Children of a row line up on their alignment guide (e.g. their first
// baseline).
struct HFlowChild {
    double width = 0;
    double height = 0;
    double guide = 0; // distance of the alignment guide below the child's top
};

struct HFlowRow {
    std::size_t first = 0; // index of the row's first child
    std::size_t count = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double guide = 0; // below the row's top
};

struct HFlowLayout {
    std::vector<HFlowRow> rows;
    // Each child's top-left corner, in the order of the children.
    struct Position {
        double x = 0;
        double y = 0;
    };
    std::vector<Position> positions;
    double width = 0;
    double height = 0;
};

struct HFlow {
    double spacing = 0;
    double verticalSpacing = 0;

    static constexpr double unspecified = std::numeric_limits<double>::infinity();

    // Greedy rows: a child joins the current row when the row is empty or row width + spacing +
    // child width fits the proposed width; so a child wider than the proposal stands alone.
    HFlowLayout layout(std::span<const HFlowChild> children, double proposedWidth = unspecified) const;
};

} // namespace ZudoVireView
