/*
 * Holds the font, appearance and insets shared by math items and sends each change to the matching
 * refresh: font type and size call the subclass's relayout, an inset only updateMetrics, the
 * appearance only a repaint. typesetter resolves the font name and size, and when it cannot,
 * returns null with the reason in its error argument.
 */
#include "ui-kit/MathItem.h"

#include "ui-kit/MathRendering.h"

namespace UiKit {

MathItem::MathItem(QQuickItem* parent, qreal fontSize, qreal inset)
    : QQuickPaintedItem(parent), fontSize_(fontSize), insets_{inset, inset, inset, inset} {
    setAntialiasing(true);
}

void MathItem::setFontSize(qreal size) {
    if (fontSize_ == size)
        return;
    fontSize_ = size;
    emit fontChanged();
    relayout();
}

void MathItem::setFontType(const QString& type) {
    if (fontType_ == type)
        return;
    fontType_ = type;
    emit fontChanged();
    relayout();
}

void MathItem::setDark(bool dark) {
    if (dark_ == dark)
        return;
    dark_ = dark;
    emit darkChanged();
    update();
}

void MathItem::setInset(int which, qreal inset) {
    // which is 0 to 3 for left, top, right and bottom, as the setters pass it.
    if (insets_[which] == inset)
        return;
    insets_[which] = inset;
    emit insetsChanged();
    updateMetrics();
}

std::shared_ptr<const MathKit::Typesetter> MathItem::typesetter(QString& error) const {
    const auto type = mathFontType(fontType_);
    if (!type) {
        error = QStringLiteral("Unknown math font: ") + fontType_;
        return nullptr;
    }
    return mathTypesetter(*type, fontSize_, &error);
}

void MathItem::setDisplay(std::shared_ptr<const MathKit::ListDisplay> display) {
    display_ = std::move(display);
    emit displayChanged();
}

} // namespace UiKit
