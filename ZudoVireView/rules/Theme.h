#pragma once

#include "ZudoVireView/rules/BlockSpacing.h"
#include "geometry/Color.h"
#include "geometry/TextLayout.h"

#include <array>
#include <memory>
#include <optional>

namespace ZudoVireView {

// A size in points, or a multiple of the font size in force where it is used.
class EmPointSize {
public:
    enum class Unit { pt, em };

    static constexpr EmPointSize pt(double points) { return {Unit::pt, points}; }
    static constexpr EmPointSize em(double factor) { return {Unit::em, factor}; }

    constexpr Unit unit() const { return unit_; }
    constexpr double value() const { return value_; }
    constexpr double resolve(double fontSize) const {
        return unit_ == Unit::em ? value_ * fontSize : value_;
    }
    friend constexpr bool operator==(const EmPointSize&, const EmPointSize&) = default;

private:
    constexpr EmPointSize(Unit unit, double value) : unit_(unit), value_(value) {}
    Unit unit_;
    double value_;
};

struct EmBlockSpacing {
    EmPointSize top = EmPointSize::pt(0);
    EmPointSize bottom = EmPointSize::pt(0);
    constexpr BlockSpacing resolve(double fontSize) const {
        return {top.resolve(fontSize), bottom.resolve(fontSize)};
    }
    friend constexpr bool operator==(const EmBlockSpacing&, const EmBlockSpacing&) = default;
};

using Geometry::FontWeight;
// The system font's designs; `standard` is the platform's default one.
enum class FontDesign { standard, serif, rounded, monospaced };
enum class FontStyle { normal, italic };
// The typesetter's math fonts (STIX Math stands in for XITS).
enum class MathFontType { xits, termes, latinModern };
enum class TextAlignment { leading, center, trailing };
enum class LineStyle { single, thick, doubled };

// The resolved style in force at a point of the tree.
struct TextStyle {
    double fontSize = 16;
    FontWeight fontWeight = FontWeight::regular;
    FontDesign fontDesign = FontDesign::standard;
    FontStyle fontStyle = FontStyle::normal;
    Geometry::DynamicColor foregroundColor{Geometry::Color::black, Geometry::Color::white};
    std::optional<LineStyle> strikethroughLineStyle{};
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A partial override of a TextStyle; absent fields leave the style as it is.
struct DeltaTextStyle {
    std::optional<EmPointSize> fontSize{};
    std::optional<FontWeight> fontWeight{};
    std::optional<FontDesign> fontDesign{};
    std::optional<FontStyle> fontStyle{};
    std::optional<Geometry::DynamicColor> foregroundColor{};
    std::optional<LineStyle> strikethroughLineStyle{};
    friend bool operator==(const DeltaTextStyle&, const DeltaTextStyle&) = default;
};

// An em size multiplies the current size, a point size replaces it; every other present field
// replaces the current one.
TextStyle operator+(TextStyle style, const DeltaTextStyle& delta);

struct MathTextStyle {
    MathFontType fontType = MathFontType::xits;
    EmPointSize fontSize = EmPointSize::em(1.1);
    friend bool operator==(const MathTextStyle&, const MathTextStyle&) = default;
};

struct BlockStyle {
    EmBlockSpacing spacing{};
    EmPointSize lineSpacing = EmPointSize::pt(0);
    DeltaTextStyle deltaTextStyle{};
    TextAlignment textAlignment = TextAlignment::leading;
    friend bool operator==(const BlockStyle&, const BlockStyle&) = default;
};

struct BlockquoteStyle {
    EmBlockSpacing spacing{};
    EmPointSize lineSpacing = EmPointSize::pt(0);
    DeltaTextStyle deltaTextStyle{};
    TextAlignment textAlignment = TextAlignment::leading;
    Geometry::DynamicColor lineColor = Geometry::semanticColor(Geometry::SemanticColor::gray)
                                           .withAlpha(0.5);
    EmPointSize lineWidth = EmPointSize::em(1.0);
    EmPointSize contentHorizontalPadding = EmPointSize::em(1.0);
    friend bool operator==(const BlockquoteStyle&, const BlockquoteStyle&) = default;
};

struct BlockMathStyle {
    EmBlockSpacing spacing{EmPointSize::em(1.1), EmPointSize::em(1.1)};
    MathTextStyle mathTextStyle{};
    friend bool operator==(const BlockMathStyle&, const BlockMathStyle&) = default;
};

struct KeyboardInputWidgetStyle {
    EmBlockSpacing spacing{EmPointSize::em(1.0), EmPointSize::em(1.0)};
    DeltaTextStyle textStyle{};
    DeltaTextStyle checkTextStyle{};
    double checkLabelPadding = 0;
    friend bool operator==(const KeyboardInputWidgetStyle&,
                           const KeyboardInputWidgetStyle&) = default;
};

struct ChoicesWidgetStyle {
    EmBlockSpacing spacing{EmPointSize::em(1.0), EmPointSize::em(1.0)};
    DeltaTextStyle textStyle{};
    friend bool operator==(const ChoicesWidgetStyle&, const ChoicesWidgetStyle&) = default;
};

struct CheckWidgetStyle {
    EmBlockSpacing spacing{};
    DeltaTextStyle textStyle{};
    double padding = 0;
    friend bool operator==(const CheckWidgetStyle&, const CheckWidgetStyle&) = default;
};

// The orderer's and the matcher's: items on the system background, the drop area on the
// secondary one.
struct ItemsWidgetStyle {
    EmBlockSpacing spacing{};
    DeltaTextStyle textStyle{};
    Geometry::DynamicColor itemBackground =
        Geometry::semanticColor(Geometry::SemanticColor::systemBackground);
    Geometry::DynamicColor dropAreaBackground =
        Geometry::semanticColor(Geometry::SemanticColor::secondarySystemBackground);
    friend bool operator==(const ItemsWidgetStyle&, const ItemsWidgetStyle&) = default;
};
using OrdererWidgetStyle = ItemsWidgetStyle;
using MatcherWidgetStyle = ItemsWidgetStyle;

// How every node kind and widget is styled. A freshly made Theme holds the record defaults;
// defaultTheme() is the one the app uses.
struct Theme {
    BlockStyle paragraph{};
    BlockMathStyle blockMath;
    BlockquoteStyle blockquote;
    MathTextStyle inlineMath{};
    DeltaTextStyle text{};
    DeltaTextStyle emphasis{.fontStyle = FontStyle::italic};
    DeltaTextStyle strong{.fontWeight = FontWeight::semibold};
    DeltaTextStyle strikethrough{.strikethroughLineStyle = LineStyle::single};
    std::array<BlockStyle, 6> headings{};
    KeyboardInputWidgetStyle keyboardInputWidget;
    ChoicesWidgetStyle choicesWidget;
    CheckWidgetStyle checkWidget;
    OrdererWidgetStyle ordererWidget;
    MatcherWidgetStyle matcherWidget;

    // The style of a heading level, 1 to 6 (levels outside are clamped).
    const BlockStyle& heading(int level) const;

    friend bool operator==(const Theme&, const Theme&) = default;
};

// Changes a theme section by section, starting from the record defaults.
class ThemeBuilder {
public:
    ThemeBuilder() = default;
    explicit ThemeBuilder(Theme theme) : theme_(std::move(theme)) {}

    const Theme& theme() const { return theme_; }

    ThemeBuilder& paragraph(const BlockStyle& style);
    ThemeBuilder& blockMath(const BlockMathStyle& style);
    ThemeBuilder& blockquote(const BlockquoteStyle& style);
    ThemeBuilder& inlineMath(const MathTextStyle& style);
    ThemeBuilder& text(const DeltaTextStyle& style);
    ThemeBuilder& emphasis(const DeltaTextStyle& style);
    ThemeBuilder& strong(const DeltaTextStyle& style);
    ThemeBuilder& strikethrough(const DeltaTextStyle& style);
    // Every heading level at once, or one (1 to 6; others are ignored).
    ThemeBuilder& headings(const std::array<BlockStyle, 6>& styles);
    ThemeBuilder& heading(int level, const BlockStyle& style);
    ThemeBuilder& keyboardInputWidget(const KeyboardInputWidgetStyle& style);
    ThemeBuilder& choicesWidget(const ChoicesWidgetStyle& style);
    ThemeBuilder& checkWidget(const CheckWidgetStyle& style);
    ThemeBuilder& ordererWidget(const OrdererWidgetStyle& style);
    ThemeBuilder& matcherWidget(const MatcherWidgetStyle& style);

private:
    Theme theme_;
};

// The app's theme, built once on first use (thread-safe) and kept.
const Theme& defaultTheme();

} // namespace ZudoVireView
