#pragma once

namespace Velquor {

// The variations screen's grid: cards of 300 x 200 points, 16 apart, centred by the side insets.
struct VariationGrid {
    static constexpr double cardWidth = 300;
    static constexpr double cardHeight = 200;
    static constexpr double spacing = 16;
    static constexpr double verticalInset = 16;
    static constexpr double minimumSideInset = 16;
    static constexpr int maximumColumns = 6;

    int columns = 1;
    double sideInset = minimumSideInset;
    // 300, or narrower when one card and its insets do not fit.
    double itemWidth = cardWidth;
};

// N is the most columns, from 6 down to 1, with width >= 300N + 16(N - 1) + 32; the side inset
// is (width - (300N + 16(N - 1) + 32)) / 2 + 16. A window narrower than one card with its
// insets keeps 16 at the sides and gets a narrower card instead of a negative inset.
VariationGrid variationGrid(double width);

} // namespace Velquor
