/*
 * Checks how theme values are built and resolved. Point sizes keep their number, while em sizes
 * are multiplied by a font size. A delta text style applied to a base style with `+` replaces only
 * the fields the delta sets. A default-constructed Theme and the shared defaultTheme() hold
 * different values, and ThemeBuilder edits one heading of a Theme.
 */
#include "ZudoVireView/rules/Theme.h"

#include <gtest/gtest.h>

namespace ZudoVireView {
namespace {

using Geometry::SemanticColor;
using Geometry::semanticColor;
using em = EmPointSize;

// A pt value resolves to itself whatever the font size. An em value is multiplied by it, so 1.5 em
// at 20 gives 30 and 0 em gives 0. EmBlockSpacing resolves each side the same way, giving {30, 3}.
TEST(EmPointSize, ResolvesAgainstTheFontSize) {
    EXPECT_EQ(em::pt(12).resolve(20), 12);
    EXPECT_EQ(em::em(1.5).resolve(20), 30);
    EXPECT_EQ(em::em(0).resolve(20), 0);
    EXPECT_EQ((EmBlockSpacing{em::em(1.5), em::pt(3)}.resolve(20)), (BlockSpacing{30, 3}));
}

// The base is 20 points and bold, so each expected style below is this base with exactly one field
// replaced.
TEST(DeltaTextStyle, AppliesOnlyPresentFields) {
    const TextStyle base{.fontSize = 20, .fontWeight = FontWeight::bold};
    EXPECT_EQ(base + DeltaTextStyle{}, base);

    // Each case sets a single field in the delta, so any field the `+` copied wrongly or dropped
    // would show up as a mismatch.
    struct Case {
        DeltaTextStyle delta;
        TextStyle expected;
    };
    const auto red = semanticColor(SemanticColor::red);
    // The first two cases show the difference between em and pt: em 1.5 resolves against the
    // base's 20 to give 30, while pt 11 gives 11 whatever the base size.
    const Case cases[] = {
        {{.fontSize = em::em(1.5)}, {.fontSize = 30, .fontWeight = FontWeight::bold}},
        {{.fontSize = em::pt(11)}, {.fontSize = 11, .fontWeight = FontWeight::bold}},
        {{.fontWeight = FontWeight::semibold}, {.fontSize = 20, .fontWeight = FontWeight::semibold}},
        {{.fontDesign = FontDesign::monospaced},
         {.fontSize = 20, .fontWeight = FontWeight::bold, .fontDesign = FontDesign::monospaced}},
        {{.fontStyle = FontStyle::italic},
         {.fontSize = 20, .fontWeight = FontWeight::bold, .fontStyle = FontStyle::italic}},
        {{.foregroundColor = red},
         {.fontSize = 20, .fontWeight = FontWeight::bold, .foregroundColor = red}},
        {{.strikethroughLineStyle = LineStyle::single},
         {.fontSize = 20, .fontWeight = FontWeight::bold, .strikethroughLineStyle = LineStyle::single}},
    };
    // In the chained sum, the second delta resolves against the result of the first: 20 × 2 = 40,
    // then 40 × 0.5 = 20. Resolving against the base would give 10 instead.
    for (const auto& c : cases)
        EXPECT_EQ(base + c.delta, c.expected);
    // Em sizes compound through nested deltas.
    EXPECT_EQ((base + DeltaTextStyle{.fontSize = em::em(2)} + DeltaTextStyle{.fontSize = em::em(0.5)})
                  .fontSize,
              20);
}

// A plain Theme{}: paragraphs have an empty BlockStyle with zero pt spacing, and block and inline
// math both use xits at 1.1 em.
TEST(Theme, RecordDefaults) {
    const Theme t;
    EXPECT_EQ(t.paragraph, BlockStyle{});
    EXPECT_EQ(t.paragraph.spacing, (EmBlockSpacing{em::pt(0), em::pt(0)}));
    EXPECT_EQ(t.blockMath.spacing, (EmBlockSpacing{em::em(1.1), em::em(1.1)}));
    EXPECT_EQ(t.blockMath.mathTextStyle, (MathTextStyle{MathFontType::xits, em::em(1.1)}));
    EXPECT_EQ(t.inlineMath, (MathTextStyle{MathFontType::xits, em::em(1.1)}));
    // The blockquote line uses semantic gray at half alpha, and both its width and its content
    // padding are 1 em.
    EXPECT_EQ(t.blockquote.lineColor, semanticColor(SemanticColor::gray).withAlpha(0.5));
    EXPECT_EQ(t.blockquote.lineWidth, em::em(1.0));
    EXPECT_EQ(t.blockquote.contentHorizontalPadding, em::em(1.0));
    // Each inline style is a delta that sets one field, so applying it leaves size and colour to
    // the surrounding text.
    EXPECT_EQ(t.emphasis, DeltaTextStyle{.fontStyle = FontStyle::italic});
    EXPECT_EQ(t.strong, DeltaTextStyle{.fontWeight = FontWeight::semibold});
    EXPECT_EQ(t.strikethrough, DeltaTextStyle{.strikethroughLineStyle = LineStyle::single});
    // All six heading levels of a plain Theme are empty block styles.
    for (int level = 1; level <= 6; ++level)
        EXPECT_EQ(t.heading(level), BlockStyle{});
    EXPECT_EQ(t.keyboardInputWidget.spacing, (EmBlockSpacing{em::em(1.0), em::em(1.0)}));
    EXPECT_EQ(t.keyboardInputWidget.checkLabelPadding, 0);
    EXPECT_EQ(t.checkWidget.spacing, EmBlockSpacing{});
    // Orderer items sit on the system background and the matcher's drop area on the secondary one.
    EXPECT_EQ(t.ordererWidget.itemBackground, semanticColor(SemanticColor::systemBackground));
    EXPECT_EQ(t.matcherWidget.dropAreaBackground,
              semanticColor(SemanticColor::secondarySystemBackground));
}

// defaultTheme() returns one shared object, and its values differ from a plain Theme{} in most
// sections.
TEST(Theme, DefaultTheme) {
    const Theme& t = defaultTheme();
    // Comparing addresses shows that a second call returns the same object, not a new copy.
    EXPECT_EQ(&t, &defaultTheme());
    EXPECT_EQ(t.paragraph.spacing, (EmBlockSpacing{em::em(0), em::em(1.0)}));
    EXPECT_EQ(t.paragraph.lineSpacing, em::em(0.15));
    EXPECT_EQ(t.blockMath, BlockMathStyle{});
    EXPECT_EQ(t.blockquote.spacing, (EmBlockSpacing{em::em(1.0), em::em(1.0)}));
    EXPECT_EQ(t.blockquote.deltaTextStyle.foregroundColor, semanticColor(SemanticColor::secondary));
    EXPECT_EQ(t.blockquote.lineColor, semanticColor(SemanticColor::secondary).withAlpha(0.35));
    EXPECT_EQ(t.blockquote.lineWidth, em::em(0.25));
    // Heading sizes in em for levels 1 to 6, indexed with level - 1.
    const double sizes[] = {2.0, 1.5, 1.25, 1.0, 0.875, 0.85};
    for (int level = 1; level <= 6; ++level) {
        // SCOPED_TRACE adds the level to any failure message inside the loop.
        SCOPED_TRACE(level);
        EXPECT_EQ(t.heading(level).spacing, (EmBlockSpacing{em::em(1.5), em::em(1.0)}));
        EXPECT_EQ(t.heading(level).deltaTextStyle,
                  (DeltaTextStyle{.fontSize = em::em(sizes[level - 1]),
                                  .fontWeight = FontWeight::semibold}));
        EXPECT_EQ(t.heading(level).lineSpacing, em::pt(0));
    }
    EXPECT_EQ(t.keyboardInputWidget.spacing, (EmBlockSpacing{em::em(1.5), em::em(1.5)}));
    EXPECT_EQ(t.keyboardInputWidget.checkTextStyle.fontSize, em::em(1.1));
    EXPECT_EQ(t.keyboardInputWidget.checkLabelPadding, 4);
    EXPECT_EQ(t.choicesWidget.textStyle,
              (DeltaTextStyle{.fontSize = em::em(0.9),
                              .foregroundColor = semanticColor(SemanticColor::primary).withAlpha(0.8)}));
    EXPECT_EQ(t.checkWidget.spacing, (EmBlockSpacing{em::em(2.0), em::pt(0)}));
    EXPECT_EQ(t.checkWidget.textStyle, DeltaTextStyle{.fontSize = em::em(1.2)});
    EXPECT_EQ(t.checkWidget.padding, 4);
    EXPECT_EQ(t.ordererWidget.spacing, (EmBlockSpacing{em::em(1.0), em::em(1.0)}));
    // In the default theme the matcher section equals the orderer section as a whole.
    EXPECT_EQ(t.matcherWidget, t.ordererWidget);
    EXPECT_EQ(t.matcherWidget.textStyle, DeltaTextStyle{});
}

// heading(2, …) lands in headings[1], because levels start at 1. The level-7 call leaves nothing
// that the comparison with `expected` sees, since `expected` changes only headings[1].
TEST(ThemeBuilder, ChangesOneSectionAtATime) {
    ThemeBuilder builder;
    builder.heading(2, {.lineSpacing = em::pt(3)}).heading(7, {.lineSpacing = em::pt(9)});
    Theme expected;
    expected.headings[1].lineSpacing = em::pt(3);
    EXPECT_EQ(builder.theme(), expected);
    // Level 0 is compared with level 1 on a plain Theme.
    EXPECT_EQ(Theme{}.heading(0), Theme{}.heading(1));
}

} // namespace
} // namespace ZudoVireView
