/*
 * Resolves partial text styles into full ones, looks up heading styles, gives the builder one
 * setter per theme section, and builds the app's default theme. buildDefaultTheme starts from a
 * builder holding the record defaults and replaces only the sections it lists. defaultTheme
 * creates that result once and hands out a reference to it.
 */
#include "ZudoVireView/rules/Theme.h"

#include <algorithm>

namespace ZudoVireView {

using Geometry::SemanticColor;

// Each present field overrides the incoming style, and absent fields leave it unchanged. An em
// font size scales the current size, so 20 with em(1.5) gives 30. A pt size replaces it, so pt(12)
// gives 12 whatever the current size.
TextStyle operator+(TextStyle style, const DeltaTextStyle& delta) {
    if (delta.fontSize)
        style.fontSize = delta.fontSize->resolve(style.fontSize);
    if (delta.fontWeight)
        style.fontWeight = *delta.fontWeight;
    if (delta.fontDesign)
        style.fontDesign = *delta.fontDesign;
    if (delta.fontStyle)
        style.fontStyle = *delta.fontStyle;
    if (delta.foregroundColor)
        style.foregroundColor = *delta.foregroundColor;
    // The optional itself is copied only when present, so a delta can set a strikethrough but
    // never clear one.
    if (delta.strikethroughLineStyle)
        style.strikethroughLineStyle = delta.strikethroughLineStyle;
    return style;
}

// Out-of-range levels are clamped, not rejected: level 0 reads headings[0] and level 9 reads
// headings[5].
const BlockStyle& Theme::heading(int level) const {
    return headings[static_cast<std::size_t>(std::clamp(level, 1, 6) - 1)];
}

// Each setter replaces its whole section and returns the builder, so calls can be chained.
ThemeBuilder& ThemeBuilder::paragraph(const BlockStyle& style) {
    theme_.paragraph = style;
    return *this;
}
ThemeBuilder& ThemeBuilder::blockMath(const BlockMathStyle& style) {
    theme_.blockMath = style;
    return *this;
}
ThemeBuilder& ThemeBuilder::blockquote(const BlockquoteStyle& style) {
    theme_.blockquote = style;
    return *this;
}
ThemeBuilder& ThemeBuilder::inlineMath(const MathTextStyle& style) {
    theme_.inlineMath = style;
    return *this;
}
ThemeBuilder& ThemeBuilder::text(const DeltaTextStyle& style) {
    theme_.text = style;
    return *this;
}
ThemeBuilder& ThemeBuilder::emphasis(const DeltaTextStyle& style) {
    theme_.emphasis = style;
    return *this;
}
ThemeBuilder& ThemeBuilder::strong(const DeltaTextStyle& style) {
    theme_.strong = style;
    return *this;
}
ThemeBuilder& ThemeBuilder::strikethrough(const DeltaTextStyle& style) {
    theme_.strikethrough = style;
    return *this;
}
ThemeBuilder& ThemeBuilder::headings(const std::array<BlockStyle, 6>& styles) {
    theme_.headings = styles;
    return *this;
}
// Unlike Theme::heading, levels outside 1 to 6 are ignored here rather than clamped, so the theme
// is left unchanged.
ThemeBuilder& ThemeBuilder::heading(int level, const BlockStyle& style) {
    if (level >= 1 && level <= 6)
        theme_.headings[static_cast<std::size_t>(level - 1)] = style;
    return *this;
}
ThemeBuilder& ThemeBuilder::keyboardInputWidget(const KeyboardInputWidgetStyle& style) {
    theme_.keyboardInputWidget = style;
    return *this;
}
ThemeBuilder& ThemeBuilder::choicesWidget(const ChoicesWidgetStyle& style) {
    theme_.choicesWidget = style;
    return *this;
}
ThemeBuilder& ThemeBuilder::checkWidget(const CheckWidgetStyle& style) {
    theme_.checkWidget = style;
    return *this;
}
ThemeBuilder& ThemeBuilder::ordererWidget(const OrdererWidgetStyle& style) {
    theme_.ordererWidget = style;
    return *this;
}
ThemeBuilder& ThemeBuilder::matcherWidget(const MatcherWidgetStyle& style) {
    theme_.matcherWidget = style;
    return *this;
}

namespace {

using em = EmPointSize;

// Builds the default theme. Heading spacing is em-based and resolves against the size around the
// heading, not the heading's own size: at 20 it gives 30 above and 20 below. The heading text uses
// the per-level factors, so level 1 at 20 is 40.
Theme buildDefaultTheme() {
    const auto secondary = Geometry::semanticColor(SemanticColor::secondary);
    const auto primary = Geometry::semanticColor(SemanticColor::primary);

    std::array<BlockStyle, 6> headings;
    // These are em multipliers of the surrounding font size, from level 1 to level 6. At base 16,
    // level 6 comes out at 13.6.
    constexpr std::array<double, 6> headingSizes = {2.0, 1.5, 1.25, 1.0, 0.875, 0.85};
    for (std::size_t i = 0; i < headings.size(); ++i) {
        headings[i].spacing = {em::em(1.5), em::em(1.0)};
        headings[i].deltaTextStyle = {.fontSize = em::em(headingSizes[i]),
                                      .fontWeight = FontWeight::semibold};
    }

    // Quoted text and its side rule both use the secondary colour, with the rule at 35% alpha. The
    // rule is a quarter em wide, and the content is inset by one em.
    BlockquoteStyle blockquote;
    blockquote.spacing = {em::em(1.0), em::em(1.0)};
    blockquote.lineSpacing = em::em(0);
    blockquote.deltaTextStyle = {.foregroundColor = secondary};
    blockquote.lineColor = secondary.withAlpha(0.35);
    blockquote.lineWidth = em::em(0.25);
    blockquote.contentHorizontalPadding = em::em(1.0);

    // The orderer and the matcher get the same value. Only spacing is set, so the item and
    // drop-area colours keep the ItemsWidgetStyle defaults.
    const ItemsWidgetStyle items{.spacing = {em::em(1.0), em::em(1.0)}};

    // Sections not listed here keep the record defaults: blockMath, inlineMath, text, emphasis,
    // strong and strikethrough. The check widget gets 2em above and nothing below.
    return ThemeBuilder()
        .paragraph({.spacing = {em::em(0), em::em(1.0)}, .lineSpacing = em::em(0.15)})
        .blockquote(blockquote)
        .headings(headings)
        .keyboardInputWidget(
            {.spacing = {em::em(1.5), em::em(1.5)},
             .textStyle = {.fontSize = em::em(1.0), .fontWeight = FontWeight::regular},
             .checkTextStyle = {.fontSize = em::em(1.1), .fontWeight = FontWeight::regular},
             .checkLabelPadding = 4})
        .choicesWidget({.spacing = {em::em(1.0), em::em(1.0)},
                        .textStyle = {.fontSize = em::em(0.9),
                                      .foregroundColor = primary.withAlpha(0.8)}})
        .checkWidget({.spacing = {em::em(2.0), em::pt(0)},
                      .textStyle = {.fontSize = em::em(1.2)},
                      .padding = 4})
        .ordererWidget(items)
        .matcherWidget(items)
        .theme();
}

} // namespace

// The function-local static is initialised on the first call only, and C++ makes that
// initialisation thread-safe. The returned reference stays valid for the rest of the program.
const Theme& defaultTheme() {
    static const Theme theme = buildDefaultTheme();
    return theme;
}

} // namespace ZudoVireView
