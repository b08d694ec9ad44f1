/*
 * Resolves one widget's font and colours from the surrounding text style plus the widget's delta,
 * for the current appearance, and resolves them again whenever the app theme's dark mode or font
 * scale changes. The constructor records the font scale in force when the style was given, and
 * restyle scales the stored base size by the ratio of the current scale to that one, then emits
 * changed for QML bindings. The free functions below map tints and scored states to names and to
 * the QML AnswerState enum.
 */
#include "ZudoVireView/WidgetLook.h"

#include "ZudoVireView/WidgetContext.h"
#include "ui-kit/Theme.h"

namespace ZudoVireView {

WidgetLook::WidgetLook(const WidgetContext& context, const DeltaTextStyle& delta, QObject* parent)
    : QObject(parent), appearance_(context.appearance), base_(context.textStyle), delta_(delta),
      givenScale_(UiKit::Theme::instance()->fontScale()) {
    const TextStyle style = context.textStyle + delta;
    font_ = toQFont(style);
    textSize_ = style.fontSize;
    textColor_ = toQColor(style.foregroundColor.resolve(appearance_));
    // The button font follows the main font until setButton gives buttons their own delta.
    buttonFont_ = font_;
    // Resolves the default item colours so itemBackground and dropAreaBackground are valid even if
    // the builder never calls setItemColors.
    setItemColors(ItemsWidgetStyle{});
    auto* theme = UiKit::Theme::instance();
    // Both connections use this object as context, so Qt drops them when the look is destroyed.
    connect(theme, &UiKit::Theme::darkChanged, this, &WidgetLook::restyle);
    connect(theme, &UiKit::Theme::fontScaleChanged, this, &WidgetLook::restyle);
}

void WidgetLook::setButton(const DeltaTextStyle& delta, qreal padding) {
    buttonDelta_ = delta;
    hasButton_ = true;
    // Built from base_ at the scale given at construction; restyle rebuilds it from the rescaled
    // base because hasButton_ is now set.
    buttonFont_ = toQFont(base_ + delta);
    buttonPadding_ = padding;
}

void WidgetLook::setItemColors(const ItemsWidgetStyle& style) {
    items_ = style;
    itemBackground_ = toQColor(style.itemBackground.resolve(appearance_));
    dropAreaBackground_ = toQColor(style.dropAreaBackground.resolve(appearance_));
}

void WidgetLook::restyle() {
    const auto* theme = UiKit::Theme::instance();
    appearance_ = theme->appearance();
    TextStyle base = base_;
    // base_ already carries givenScale_, so dividing by it keeps the scale from compounding: given
    // at 1.0 with 16 points, a scale of 1.25 gives 16 × 1.25 / 1.0 = 20.
    base.fontSize = base_.fontSize * theme->fontScale() / givenScale_;
    const TextStyle style = base + delta_;
    font_ = toQFont(style);
    textSize_ = style.fontSize;
    textColor_ = toQColor(style.foregroundColor.resolve(appearance_));
    // Without setButton, buttons keep using the main font.
    buttonFont_ = hasButton_ ? toQFont(base + buttonDelta_) : font_;
    // Resolves the stored item style again for the new appearance.
    setItemColors(items_);
    emit changed();
}

QColor WidgetLook::tint(const QString& name, const QColor& fallback) const {
    // Matching is exact and case-sensitive; "neutral" and any unknown name return the fallback.
    if (name == QLatin1String("green"))
        return color(Geometry::SemanticColor::systemGreen);
    if (name == QLatin1String("red"))
        return color(Geometry::SemanticColor::systemRed);
    if (name == QLatin1String("orange"))
        return color(Geometry::SemanticColor::systemOrange);
    return fallback;
}

QColor WidgetLook::color(Geometry::SemanticColor name, double alpha) const {
    // Alpha is applied before resolving, so the result is the semantic colour for the current
    // appearance at that opacity.
    return toQColor(Geometry::semanticColor(name).withAlpha(alpha).resolve(appearance_));
}

QColor WidgetLook::toQColor(const Geometry::Color& c) {
    return QColor::fromRgbF(static_cast<float>(c.red), static_cast<float>(c.green),
                            static_cast<float>(c.blue), static_cast<float>(c.alpha));
}

QFont WidgetLook::toQFont(const TextStyle& style) {
    QFont font;
    // The pixel size is rounded and kept at least 1: 16.6 gives 17, and 0.4 gives 1 rather than 0.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(style.fontSize))));
    static constexpr QFont::Weight weights[] = {
        QFont::ExtraLight, QFont::Thin, QFont::Light,     QFont::Normal, QFont::Medium,
        QFont::DemiBold,   QFont::Bold, QFont::ExtraBold, QFont::Black};
    // The table is indexed by fontWeight's integer value, so its nine entries must stay in the
    // enum's order.
    font.setWeight(weights[static_cast<int>(style.fontWeight)]);
    font.setItalic(style.fontStyle == FontStyle::italic);
    // Other designs keep the default style hint.
    if (style.fontDesign == FontDesign::monospaced)
        font.setStyleHint(QFont::Monospace);
    else if (style.fontDesign == FontDesign::serif)
        font.setStyleHint(QFont::Serif);
    return font;
}

QString tintName(StateTint tint) {
    switch (tint) {
    case StateTint::neutral:
        return QStringLiteral("neutral");
    case StateTint::green:
        return QStringLiteral("green");
    case StateTint::red:
        return QStringLiteral("red");
    case StateTint::orange:
        return QStringLiteral("orange");
    }
    // Reached only for a value outside the enumerators; it falls back to neutral.
    return QStringLiteral("neutral");
}

AnswerState::Kind answerState(const ScoredWidgetState& state) {
    switch (state.kind()) {
    case ScoredWidgetState::Case::showing:
        return AnswerState::Showing;
    case ScoredWidgetState::Case::answering:
        return AnswerState::Answering;
    case ScoredWidgetState::Case::answered:
        return AnswerState::Answered;
    case ScoredWidgetState::Case::revealed:
        return AnswerState::Revealed;
    }
    // Reached only for a value outside the enumerators; it falls back to Showing.
    return AnswerState::Showing;
}

QString stateName(const ScoredWidgetState& state) {
    switch (state.kind()) {
    case ScoredWidgetState::Case::showing:
        return QStringLiteral("showing");
    case ScoredWidgetState::Case::answering:
        return QStringLiteral("answering");
    case ScoredWidgetState::Case::answered:
        return QStringLiteral("answered");
    case ScoredWidgetState::Case::revealed:
        return QStringLiteral("revealed");
    }
    return QStringLiteral("showing");
}

} // namespace ZudoVireView
