/*
 * Tests how inlineRuns splits a parsed paragraph into text and math runs. Each run's style is the
 * base style with the default theme's deltas composed over it. Math runs take their size from the
 * style around them.
 */
#include "ZudoVireView/rules/InlineRuns.h"

#include "ZudoVire/ZudoVire.h"

#include <gtest/gtest.h>

namespace ZudoVireView {
namespace {

// Parses the markup, expects exactly one top-level block, and treats it as a Paragraph.
std::vector<InlineRun> runsOf(const std::string& text, const TextStyle& style) {
    const auto root = ZudoVire::ZudoVire::parse(text);
    EXPECT_EQ(root.size(), 1u);
    const auto& paragraph = static_cast<const ZudoVire::Paragraph&>(*root.front());
    return inlineRuns(paragraph.content, defaultTheme(), style);
}

TEST(InlineRuns, MathInsideStrongTakesTheStrongSize) {
    const TextStyle base{.fontSize = 20};
    const auto runs = runsOf("Find **the sum $1+2$ now** please", base);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].content, "Find ");
    EXPECT_EQ(runs[0].style, base);
    const TextStyle strong = base + defaultTheme().strong;
    EXPECT_EQ(runs[1].content, "the sum ");
    EXPECT_EQ(runs[1].style.fontWeight, FontWeight::semibold);
    EXPECT_EQ(runs[2].kind, InlineRun::Kind::math);
    EXPECT_EQ(runs[2].content, "1+2");
    EXPECT_EQ(runs[2].style, strong);
    // Computed as 20 × the default inline math size em(1.1) = 22. The strong delta changes only
    // the weight, not the size.
    EXPECT_DOUBLE_EQ(runs[2].mathFontSize, 22);
    EXPECT_EQ(runs[2].mathFont, MathFontType::xits);
    // The characters after the formula keep semibold.
    EXPECT_EQ(runs[3].content, " now");
    EXPECT_EQ(runs[3].style, strong);
    EXPECT_EQ(runs[4].content, " please");
    EXPECT_EQ(runs[4].style, base);
}

TEST(InlineRuns, NestedDeltasCompose) {
    // Emphasis wraps strong, which wraps strikethrough, so the last run has all three deltas
    // applied.
    const auto runs = runsOf("*a **b ~~c~~***", TextStyle{});
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs[0].style.fontStyle, FontStyle::italic);
    EXPECT_EQ(runs.back().content, "c");
    EXPECT_EQ(runs.back().style.fontStyle, FontStyle::italic);
    EXPECT_EQ(runs.back().style.fontWeight, FontWeight::semibold);
    EXPECT_EQ(runs.back().style.strikethroughLineStyle, LineStyle::single);
}

TEST(InlineRuns, EmMathSizeFollowsAHeadingStyle) {
    const TextStyle heading = TextStyle{.fontSize = 20} + defaultTheme().heading(1).deltaTextStyle;
    const auto runs = runsOf("$x$", heading);
    ASSERT_EQ(runs.size(), 1u);
    // Level 1 doubles 20 to 40, and the math factor 1.1 then gives 44.
    EXPECT_DOUBLE_EQ(runs[0].mathFontSize, 44);
}

} // namespace
} // namespace ZudoVireView
