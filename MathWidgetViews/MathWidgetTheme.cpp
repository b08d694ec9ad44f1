/*
 * Stores a shared MathWidgetTheme on a Qt Quick item as a dynamic property, and finds it again by
 * walking up the parent items. The builder's setters each replace one widget's style and return
 * the builder for chaining. Q_DECLARE_METATYPE lets the shared pointer travel in a QVariant.
 */
#include "MathWidgetTheme.h"

#include <QQuickItem>
#include <QVariant>

Q_DECLARE_METATYPE(std::shared_ptr<const MathWidgetViews::MathWidgetTheme>)

namespace MathWidgetViews {

namespace {

constexpr const char* themeProperty = "quennetMathWidgetTheme";

} // namespace

MathWidgetThemeBuilder& MathWidgetThemeBuilder::fractionNumLine(const FractionNumLineWidgetStyle& style) {
    theme_.fractionNumLine = style;
    return *this;
}
MathWidgetThemeBuilder& MathWidgetThemeBuilder::fractionPizza(const FractionPizzaWidgetStyle& style) {
    theme_.fractionPizza = style;
    return *this;
}
MathWidgetThemeBuilder& MathWidgetThemeBuilder::fractionChoco(const FractionChocoWidgetStyle& style) {
    theme_.fractionChoco = style;
    return *this;
}
MathWidgetThemeBuilder& MathWidgetThemeBuilder::mathInput(const MathInputWidgetStyle& style) {
    theme_.mathInput = style;
    return *this;
}

const MathWidgetTheme& MathWidgetThemeKey::defaultValue() {
    static const MathWidgetTheme theme;
    return theme;
}

void MathWidgetThemeKey::set(QQuickItem& item, std::shared_ptr<const MathWidgetTheme> theme) {
    // Storing a null pointer makes get pass over this item to its ancestors.
    item.setProperty(themeProperty, QVariant::fromValue(std::move(theme)));
}

const MathWidgetTheme& MathWidgetThemeKey::get(const QQuickItem* item) {
    // The first item holding a non-null theme wins; a missing property or a null pointer moves on
    // to the parent, and with no such ancestor the default theme is returned.
    for (; item; item = item->parentItem()) {
        const QVariant value = item->property(themeProperty);
        if (value.isValid()) {
            if (const auto theme = value.value<std::shared_ptr<const MathWidgetTheme>>())
                return *theme;
        }
    }
    return defaultValue();
}

} // namespace MathWidgetViews
