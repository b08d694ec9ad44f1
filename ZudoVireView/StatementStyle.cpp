/*
 * Translates the theme's text styles, colours, alignments and math font choices into their Qt and
 * MathKit counterparts.
 */
#include "ZudoVireView/StatementStyle.h"

#include "ui-kit/QPainterContext.h"
#include "ui-kit/QtTextLayout.h"

namespace ZudoVireView {

// Size, weight, italic and monospace go through the UI kit's font mapping; serif is applied
// afterwards by family and style hint, replacing the family chosen there.
QFont qtFont(const TextStyle& style) {
    Geometry::Font system;
    system.size = style.fontSize;
    system.weight = style.fontWeight;
    system.italic = style.fontStyle == FontStyle::italic;
    system.monospaced = style.fontDesign == FontDesign::monospaced;
    QFont font = UiKit::qtFont(system);
    if (style.fontDesign == FontDesign::serif) {
        font.setFamilies({QStringLiteral("serif")});
        font.setStyleHint(QFont::Serif);
    }
    // Strikeout is switched on here but never off, so it stays as the UI kit's font left it when
    // the style has no strikethrough.
    if (style.strikethroughLineStyle)
        font.setStrikeOut(true);
    return font;
}

QColor qtColor(const Geometry::DynamicColor& color, Geometry::Appearance appearance) {
    return UiKit::toQColor(color.resolve(appearance));
}

QTextCharFormat charFormat(const TextStyle& style, Geometry::Appearance appearance) {
    QTextCharFormat format;
    // FontPropertiesAll makes the format carry every font property, so none falls back to the
    // document's default font.
    format.setFont(qtFont(style), QTextCharFormat::FontPropertiesAll);
    format.setForeground(qtColor(style.foregroundColor, appearance));
    return format;
}

// Leading is the fallback for any value not listed, as xits is for math fonts; leading and
// trailing follow the layout direction.
Qt::Alignment qtAlignment(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::center:
        return Qt::AlignHCenter;
    case TextAlignment::trailing:
        return Qt::AlignTrailing;
    case TextAlignment::leading:
        break;
    }
    return Qt::AlignLeading;
}

MathKit::MathFontType mathKitFont(MathFontType type) {
    switch (type) {
    case MathFontType::termes:
        return MathKit::MathFontType::termes;
    case MathFontType::latinModern:
        return MathKit::MathFontType::latinModern;
    case MathFontType::xits:
        break;
    }
    return MathKit::MathFontType::xits;
}

} // namespace ZudoVireView
