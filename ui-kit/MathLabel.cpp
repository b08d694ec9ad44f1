/*
 * Typesets a LaTeX string into a display held by MathItem, then paints it at a baseline worked out
 * from the item's size, insets and alignment. The latex, colour and mode setters change what gets
 * typeset, so they call relayout. Relayout does nothing until the component is complete. After
 * that it typesets with the item's typesetter, or builds an error display when none can be had,
 * and it always finishes in updateMetrics. Alignment and size changes only move the baseline, so
 * they repaint or update metrics without typesetting again. toImage paints the same drawing
 * offscreen.
 */
#include "ui-kit/MathLabel.h"

#include "ui-kit/MathRendering.h"
#include "ui-kit/QPainterContext.h"

#include <QPainter>

#include <cmath>

namespace UiKit {

MathLabel::MathLabel(QQuickItem* parent) : MathItem(parent, 20, 0) {
    // Without a colour of its own, the label's colour is the appearance's.
    connect(this, &MathItem::darkChanged, this, [this] {
        // No relayout is needed: the unset colour reaches the display as a dynamic colour,
        // resolved against the appearance at paint time.
        if (!color_.isValid())
            emit colorChanged();
    });
    relayout();
}

void MathLabel::setLatex(const QString& latex) {
    if (latex_ == latex)
        return;
    latex_ = latex;
    emit latexChanged();
    relayout();
}

QColor MathLabel::color() const {
    if (color_.isValid())
        return color_;
    // Reading color thus reports what an unset label actually paints with in the current
    // appearance.
    return toQColor(MathKit::Typesetter::defaultTextColor().resolve(Geometry::appearanceOf(dark_)));
}

void MathLabel::setColor(const QColor& color) {
    if (color_ == color)
        return;
    color_ = color;
    emit colorChanged();
    // The colour is baked into the typeset display through mathTextColor, so a change must typeset
    // again, not just repaint.
    relayout();
}

void MathLabel::resetColor() {
    setColor(QColor());
}

void MathLabel::setMode(Mode mode) {
    if (mode_ == mode)
        return;
    mode_ = mode;
    emit modeChanged();
    relayout();
}

void MathLabel::setHorizontalAlignment(Qt::Alignment alignment) {
    if (alignment_ == alignment)
        return;
    alignment_ = alignment;
    emit horizontalAlignmentChanged();
    // Alignment only shifts the baseline start sideways within the current size, so implicit size
    // and baselineOffset stay valid and a repaint is enough.
    update();
}

void MathLabel::componentComplete() {
    MathItem::componentComplete();
    // Catches up on every property set while relayout was held back during construction.
    relayout();
}

void MathLabel::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    MathItem::geometryChange(newGeometry, oldGeometry);
    // Only a size change can move an aligned or centred baseline; a pure move leaves item
    // coordinates unchanged.
    if (newGeometry.size() != oldGeometry.size())
        updateMetrics();
}

void MathLabel::relayout() {
    // Bindings set many properties while the item is built; lay out once at the end.
    if (!isComponentComplete())
        return;
    QString error;
    if (const auto typesetter = this->typesetter(error)) {
        auto display = typesetter->typesetLatex(latex_.toStdString(),
                                                mode_ == Display ? MathKit::MathStyle::display
                                                                 : MathKit::MathStyle::text,
                                                mathTextColor(color_));
        // A failed parse still yields a display (its error rendering), and the display's error
        // text becomes the error property.
        error_ = QString::fromStdString(display->error);
        setDisplay(std::move(display));
    } else {
        error_ = error;
        // mathErrorDisplay falls back to size 20 when fontSize_ is not a positive finite number.
        setDisplay(mathErrorDisplay(error, fontSize_));
    }
    updateMetrics();
}

void MathLabel::updateMetrics() {
    const double a = ascent();
    const double d = descent();
    // Insets 0 and 2 pad the width and 1 and 3 the height, matching baselineStart. Example:
    // display 50 wide, ascent 12, descent 4, all insets 2 gives 54 by 20.
    setImplicitSize(displayWidth() + insets_[0] + insets_[2], a + d + insets_[1] + insets_[3]);
    setBaselineOffset(baselineStart().y());
    update();
}

QPointF MathLabel::baselineStart() const {
    const double a = ascent();
    const double d = descent();
    // Before the item has a size, the implicit size is used, so the baseline matches what the
    // label asks to occupy.
    const double w = width() > 0 ? width() : implicitWidth();
    const double h = height() > 0 ? height() : implicitHeight();
    // room is the horizontal slack and goes negative in a narrower item. Example: width 100,
    // insets 2, display 50 gives room 46, so centred x is 25 and right-aligned x is 48.
    const double room = w - insets_[0] - insets_[2] - displayWidth();
    double x = insets_[0];
    if (alignment_ & Qt::AlignHCenter)
        x += room / 2;
    else if (alignment_ & Qt::AlignRight)
        x += room;
    // A taller label centres the formula vertically.
    const double spare = h - insets_[1] - insets_[3] - (a + d);
    // Example: height 30, insets 2, ascent 12, descent 4 gives spare 10, so the baseline y is 2 +
    // 5 + 12 = 19.
    return {x, insets_[1] + spare / 2 + a};
}

void MathLabel::paint(QPainter* painter) {
    if (!display_)
        return;
    drawMathDisplay(*painter, *display_, baselineStart(), Geometry::appearanceOf(dark_));
}

QImage MathLabel::toImage(qreal scale) const {
    // The negated test also catches NaN; infinities go to 1 as well.
    if (!(scale > 0) || !std::isfinite(scale))
        scale = 1;
    const double w = width() > 0 ? width() : implicitWidth();
    const double h = height() > 0 ? height() : implicitHeight();
    // Pixel sizes round up and are at least 1, so an empty label still gives a valid image.
    // Example: 54 by 20 at scale 2 is 108 by 40 pixels.
    QImage image(std::max(1, int(std::ceil(w * scale))), std::max(1, int(std::ceil(h * scale))),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(fillColor().alpha() > 0 ? fillColor() : QColor(Qt::transparent));
    if (display_) {
        QPainter painter(&image);
        painter.scale(scale, scale);
        drawMathDisplay(painter, *display_, baselineStart(), Geometry::appearanceOf(dark_));
    }
    return image;
}

bool MathLabel::saveImage(const QString& file, qreal scale) const {
    return toImage(scale).save(file);
}

} // namespace UiKit
