/*
 * Tests that flowRows lays items out in rows of a fixed column count, with a first page of one
 * height and later pages of another. Whole rows move to the next page, and a row is shrunk only
 * when it cannot fit on a page by itself. expectWhole checks the rules every layout must keep. The
 * two tests add checks of the page count and of the scale.
 */
#include "Worksheet/PageFlow.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using Worksheet::Placement;
using Worksheet::flowRows;

// Every item is placed once, inside its page's area, and rows never overlap or split.
void expectWhole(const std::vector<double>& heights, const std::vector<Placement>& placements,
                 int columns, double first, double rest) {
    ASSERT_EQ(placements.size(), heights.size());
    // Holds, for each page, the bottom of the last row started there, so a new row (column 0) must
    // start at or below it; the 1e-9 allows for rounding.
    std::map<int, double> bottoms;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const Placement& p = placements[i];
        EXPECT_EQ(p.item, i);
        // Rows fill left to right, so item i sits in column i mod columns; with 3 columns, item 7
        // is in column 1.
        EXPECT_EQ(p.column, int(i % std::size_t(columns)));
        const double room = p.page == 0 ? first : rest;
        EXPECT_GE(p.top, 0);
        // The scaled height, not the raw one, must end inside the room of its page.
        EXPECT_LE(p.top + heights[i] * p.scale, room + 1e-9) << "item " << i;
        if (p.column == 0) {
            EXPECT_GE(p.top, bottoms[p.page] - 1e-9) << "item " << i;
            bottoms[p.page] = p.top + p.rowHeight;
        }
        if (i > 0) {
            EXPECT_GE(p.page, placements[i - 1].page);
        }
    }
}

TEST(PageFlow, RowsMoveWholeToTheNextPage) {
    struct Case {
        std::vector<double> heights;
        int columns;
        int pages;
    };
    const std::vector<Case> cases = {
        {{100, 100, 100, 100, 100}, 1, 2},          // three on the first page, two on the next
        {{100, 300, 50, 50, 200, 10, 10}, 2, 2},     // a row is as tall as its tallest
        {{}, 3, 0},
        {std::vector<double>(100, 60), 3, 6},
    };
    for (const Case& c : cases) {
        // The room is 400 on the first page and 500 on every later page, matching the first and
        // rest arguments given to expectWhole.
        const auto placements = flowRows(c.heights, c.columns, 20, 400, 500);
        expectWhole(c.heights, placements, c.columns, 400, 500);
        EXPECT_EQ(Worksheet::pageCount(placements), c.pages);
    }
}

TEST(PageFlow, ARowTallerThanAPageIsShrunkAlone) {
    const std::vector<double> heights = {100, 1000, 100};
    const auto placements = flowRows(heights, 1, 20, 400, 500);
    expectWhole(heights, placements, 1, 400, 500);
    EXPECT_EQ(placements[1].page, 1);
    // The 1000-high item alone on a 500 page gets scale 0.5, since 1000 × 0.5 = 500 just fits; the
    // item after it goes on to page 2.
    EXPECT_DOUBLE_EQ(placements[1].scale, 0.5);
    EXPECT_EQ(placements[2].page, 2);
    EXPECT_DOUBLE_EQ(placements[0].scale, 1);
}

} // namespace
