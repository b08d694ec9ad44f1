#pragma once

#include <cstddef>
#include <span>

namespace ZudoVireView {

// The space a block wants above and below itself, in points, once its em sizes are resolved.
struct BlockSpacing {
    double top = 0;
    double bottom = 0;
    friend bool operator==(const BlockSpacing&, const BlockSpacing&) = default;
};

// Neighbouring blocks share one gap, the larger of the upper block's bottom and the lower
// block's top; nothing goes above the first block or below the last, as the parent places
// those through the published spacing.
double gapBetween(const BlockSpacing& upper, const BlockSpacing& lower);

// The published spacing of a stack: its first block's top and its last block's bottom.
// An empty stack publishes nothing.
BlockSpacing publishedSpacing(std::span<const BlockSpacing> blocks);

// Tops of blocks of the given heights stacked with their collapsed gaps, written to `tops`
// (same length as the inputs); returns the stack's height.
double stackBlocks(std::span<const BlockSpacing> spacings, std::span<const double> heights,
                   std::span<double> tops);

} // namespace ZudoVireView
