#include "ZudoVireView/rules/BlockSpacing.h"
#include "ZudoVireView/rules/HFlow.h"
#include "ZudoVireView/rules/Theme.h"

#include <gtest/gtest.h>

#include <vector>

namespace ZudoVireView {
namespace {

// The spacing a block publishes: its style's em spacing against the size around it, before the
// block's own delta.
BlockSpacing headingSpacing(int level, double base) {
    return defaultTheme().heading(level).spacing.resolve(base);
}
BlockSpacing paragraphSpacing(double base) {
    return defaultTheme().paragraph.spacing.resolve(base);
}

TEST(BlockSpacing, GapIsTheLargerOfTheNeighbours) {
    struct Case {
        const char* name;
        BlockSpacing upper, lower;
        double gap;
    };
    const Case cases[] = {
        {"heading then paragraph at 20", headingSpacing(1, 20), paragraphSpacing(20), 20},
        {"paragraph then heading at 20", paragraphSpacing(20), headingSpacing(1, 20), 30},
        {"paragraph then paragraph at 16", paragraphSpacing(16), paragraphSpacing(16), 16},
        {"paragraph then block math at 20", paragraphSpacing(20),
         defaultTheme().blockMath.spacing.resolve(20), 22},
        {"paragraph then check widget at 20", paragraphSpacing(20),
         defaultTheme().checkWidget.spacing.resolve(20), 40},
        {"zero spacings", {}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(gapBetween(c.upper, c.lower), c.gap);
    }
}

TEST(BlockSpacing, HeadingSpacingResolvesBeforeItsOwnDelta) {
    // A level-1 heading at base 20: spacing 30 / 20, while its text is 40 points.
    EXPECT_EQ(headingSpacing(1, 20), (BlockSpacing{30, 20}));
    EXPECT_EQ((TextStyle{.fontSize = 20} + defaultTheme().heading(1).deltaTextStyle).fontSize, 40);
}

TEST(BlockSpacing, StackPlacesBlocksAndPublishesItsEnds) {
    const std::vector<BlockSpacing> spacings = {headingSpacing(1, 20), paragraphSpacing(20),
                                                headingSpacing(2, 20), paragraphSpacing(20)};
    const std::vector<double> heights = {48, 60, 36, 24};
    std::vector<double> tops(4);
    const double height = stackBlocks(spacings, heights, tops);
    EXPECT_EQ(tops, (std::vector<double>{0, 48 + 20, 128 + 30, 194 + 20}));
    EXPECT_EQ(height, 238);
    // Nothing above the first block inside the stack: the heading's top goes to the parent.
    EXPECT_EQ(publishedSpacing(spacings), (BlockSpacing{30, 20}));
    EXPECT_EQ(publishedSpacing({}), BlockSpacing{});
}

TEST(BlockSpacing, BlockMathOnlyPublishesItsSpacingUpward) {
    const std::vector<BlockSpacing> spacings = {defaultTheme().blockMath.spacing.resolve(20)};
    const std::vector<double> heights = {30};
    std::vector<double> tops(1);
    EXPECT_EQ(stackBlocks(spacings, heights, tops), 30);
    EXPECT_EQ(tops[0], 0);
    EXPECT_DOUBLE_EQ(publishedSpacing(spacings).top, 22);
}

TEST(BlockSpacing, NestedQuotesCollapseWithTheOuterOne) {
    // An outer quote holding an inner quote holding a paragraph: the inner stack publishes the
    // paragraph's ends, the inner quote publishes its own spacing, and the outer quote's stack
    // publishes the inner quote's, so only the larger margin shows between neighbours.
    const BlockSpacing quote = defaultTheme().blockquote.spacing.resolve(16);
    const std::vector<BlockSpacing> outerContent = {quote};
    const BlockSpacing outerPublished = publishedSpacing(outerContent);
    EXPECT_EQ(outerPublished, (BlockSpacing{16, 16}));
    EXPECT_EQ(gapBetween(paragraphSpacing(16), quote), 16);
}

TEST(HFlow, BreaksRowsGreedily) {
    const HFlow flow{.spacing = 4, .verticalSpacing = 6};
    const std::vector<HFlowChild> children = {
        {30, 20, 15}, {30, 10, 8}, {30, 20, 15}, {100, 12, 10}, {10, 10, 10}};
    const HFlowLayout layout = flow.layout(children, 70);
    ASSERT_EQ(layout.rows.size(), 4u);
    // 30 + 4 + 30 = 64 fits 70; a third does not; the 100-wide child stands alone.
    EXPECT_EQ(layout.rows[0].count, 2u);
    EXPECT_EQ(layout.rows[1].count, 1u);
    EXPECT_EQ(layout.rows[2].count, 1u);
    EXPECT_EQ(layout.rows[2].width, 100);
    EXPECT_EQ(layout.rows[3].count, 1u);
    // Row 0: guide 15, height 15 + max(5, 2) = 20; the short child sits 7 lower.
    EXPECT_EQ(layout.rows[0].guide, 15);
    EXPECT_EQ(layout.rows[0].height, 20);
    EXPECT_EQ(layout.positions[0].x, 0);
    EXPECT_EQ(layout.positions[1].x, 34);
    EXPECT_EQ(layout.positions[1].y, 7);
    EXPECT_EQ(layout.positions[2].y, 26);
    EXPECT_EQ(layout.positions[3].y, 52);
    EXPECT_EQ(layout.positions[4].y, 70);
    EXPECT_EQ(layout.width, 100);
    EXPECT_EQ(layout.height, 20 + 6 + 20 + 6 + 12 + 6 + 10);
}

TEST(HFlow, UnspecifiedWidthKeepsOneRowAndEmptyHasNoSize) {
    const HFlow flow{.spacing = 2};
    const std::vector<HFlowChild> children = {{10, 5, 5}, {20, 5, 5}, {30, 5, 5}};
    const HFlowLayout one = flow.layout(children);
    ASSERT_EQ(one.rows.size(), 1u);
    EXPECT_EQ(one.width, 64);
    EXPECT_EQ(one.height, 5);
    const HFlowLayout none = flow.layout({}, 50);
    EXPECT_TRUE(none.rows.empty());
    EXPECT_EQ(none.width, 0);
    EXPECT_EQ(none.height, 0);
    // Exactly the proposed width still fits.
    EXPECT_EQ(flow.layout(children, 32).rows.size(), 2u);
}

} // namespace
} // namespace ZudoVireView
