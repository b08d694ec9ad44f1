#pragma once

#include "ZudoVireView/rules/Theme.h"

#include <memory>

class QQuickItem;

namespace MathWidgetViews {

// Spacing around a fraction widget block and the text style of its divisions row.
struct FractionWidgetStyle {
    ZudoVireView::EmBlockSpacing spacing{ZudoVireView::EmPointSize::em(1.0),
                                         ZudoVireView::EmPointSize::em(1.0)};
    ZudoVireView::DeltaTextStyle textStyle{};
    friend bool operator==(const FractionWidgetStyle&, const FractionWidgetStyle&) = default;
};
using FractionNumLineWidgetStyle = FractionWidgetStyle;
using FractionPizzaWidgetStyle = FractionWidgetStyle;
using FractionChocoWidgetStyle = FractionWidgetStyle;

struct MathInputWidgetStyle {
    ZudoVireView::EmBlockSpacing spacing{ZudoVireView::EmPointSize::em(1.0),
                                         ZudoVireView::EmPointSize::em(1.0)};
    ZudoVireView::MathTextStyle mathTextStyle{};
    friend bool operator==(const MathInputWidgetStyle&, const MathInputWidgetStyle&) = default;
};

// The manipulative widgets' styles, beside the statement's theme.
struct MathWidgetTheme {
    FractionNumLineWidgetStyle fractionNumLine{};
    FractionPizzaWidgetStyle fractionPizza{};
    FractionChocoWidgetStyle fractionChoco{};
    MathInputWidgetStyle mathInput{};
    friend bool operator==(const MathWidgetTheme&, const MathWidgetTheme&) = default;
};

// Builds a theme step by step; each step returns the builder.
class MathWidgetThemeBuilder {
public:
    MathWidgetThemeBuilder() = default;
    explicit MathWidgetThemeBuilder(MathWidgetTheme theme) : theme_(std::move(theme)) {}

    const MathWidgetTheme& theme() const { return theme_; }
    MathWidgetThemeBuilder& fractionNumLine(const FractionNumLineWidgetStyle& style);
    MathWidgetThemeBuilder& fractionPizza(const FractionPizzaWidgetStyle& style);
    MathWidgetThemeBuilder& fractionChoco(const FractionChocoWidgetStyle& style);
    MathWidgetThemeBuilder& mathInput(const MathInputWidgetStyle& style);

private:
    MathWidgetTheme theme_;
};

// The theme travels down the item tree: an item's own, else its nearest ancestor's, else the
// default.
struct MathWidgetThemeKey {
    static const MathWidgetTheme& defaultValue();
    static void set(QQuickItem& item, std::shared_ptr<const MathWidgetTheme> theme);
    static const MathWidgetTheme& get(const QQuickItem* item);
};

} // namespace MathWidgetViews
