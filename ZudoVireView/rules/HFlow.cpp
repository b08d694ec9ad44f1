/*
 * Lays out children in two passes. The first greedily groups them into rows. The second gives each
 * row its guide, height and top, and places each child. Example with spacing 8 and proposed width
 * 100 for widths 40, 50, 30: 40 starts row 0, then 40 + 8 + 50 = 98 fits, then 98 + 8 + 30 = 136
 * does not, so 30 starts row 1.
 */
#include "ZudoVireView/rules/HFlow.h"

#include <algorithm>

namespace ZudoVireView {

HFlowLayout HFlow::layout(std::span<const HFlowChild> children, double proposedWidth) const {
    HFlowLayout result;
    result.positions.resize(children.size());
    // Rows first, then the row metrics from their children.
    for (std::size_t i = 0; i < children.size(); ++i) {
        const double w = children[i].width;
        if (!result.rows.empty()) {
            HFlowRow& row = result.rows.back();
            if (row.width + spacing + w <= proposedWidth) {
                row.width += spacing + w;
                ++row.count;
                continue;
            }
        }
        result.rows.push_back({.first = i, .count = 1, .width = w});
    }
    double y = 0;
    for (std::size_t r = 0; r < result.rows.size(); ++r) {
        HFlowRow& row = result.rows[r];
        const auto members = children.subspan(row.first, row.count);
        double below = 0;
        for (const auto& child : members) {
            // Example: a child of height 20 with guide 15 and a child of height 30 with guide 10
            // give row guide 15, below max(5, 20) = 20 and row height 35; the second child sits 15
            // - 10 = 5 below the row top.
            row.guide = std::max(row.guide, child.guide);
            below = std::max(below, child.height - child.guide);
        }
        row.height = row.guide + below;
        // Vertical spacing goes only between rows, never above the first.
        if (r > 0)
            y += verticalSpacing;
        row.top = y;
        double x = 0;
        for (std::size_t k = 0; k < row.count; ++k) {
            const auto& child = members[k];
            result.positions[row.first + k] = {x, y + row.guide - child.guide};
            x += child.width + spacing;
        }
        y += row.height;
        result.width = std::max(result.width, row.width);
    }
    // With no children there are no rows, and width and height stay 0.
    result.height = y;
    return result;
}

} // namespace ZudoVireView
