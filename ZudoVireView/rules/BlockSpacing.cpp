/*
 * Collapses the margins between stacked blocks, so neighbours share the larger of their two
 * spacings.
 */
#include "ZudoVireView/rules/BlockSpacing.h"

#include <algorithm>

namespace ZudoVireView {

double gapBetween(const BlockSpacing& upper, const BlockSpacing& lower) {
    return std::max(upper.bottom, lower.top);
}

BlockSpacing publishedSpacing(std::span<const BlockSpacing> blocks) {
    if (blocks.empty())
        return {};
    return {blocks.front().top, blocks.back().bottom};
}

double stackBlocks(std::span<const BlockSpacing> spacings, std::span<const double> heights,
                   std::span<double> tops) {
    double y = 0;
    const std::size_t count = std::min({spacings.size(), heights.size(), tops.size()});
    // Lengths that differ are cut to the shortest. For example, spacings {0,8} and {12,4} with
    // heights 20 and 30 give tops 0 and 20 + max(8, 12) = 32, and a height of 62.
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            y += gapBetween(spacings[i - 1], spacings[i]);
        tops[i] = y;
        y += heights[i];
    }
    return y;
}

} // namespace ZudoVireView
