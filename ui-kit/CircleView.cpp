/*
 * Paints a ring in `borderColor` between the oval inset by `inset` and the oval inset by `inset` +
 * `border`, and fills that inner oval with `fillColor`. Each setter returns on an unchanged value;
 * otherwise it emits its signal and calls update to repaint.
 */
#include "CircleView.h"

#include "QPainterContext.h"
#include "geometry/Color.h"

#include <QPainter>
#include <QPainterPath>

namespace UiKit {

CircleView::CircleView(QQuickItem* parent)
    : QQuickPaintedItem(parent),
      fillColor_(toQColor(
          Geometry::resolve(Geometry::SemanticColor::systemGreen, Geometry::Appearance::light))) {
    setAntialiasing(true);
}

void CircleView::setBorder(qreal border) {
    if (qFuzzyCompare(border_, border))
        return;
    border_ = border;
    emit borderChanged();
    update();
}

void CircleView::setBorderColor(const QColor& color) {
    if (borderColor_ == color)
        return;
    borderColor_ = color;
    emit borderColorChanged();
    update();
}

void CircleView::setFillColor(const QColor& color) {
    if (fillColor_ == color)
        return;
    fillColor_ = color;
    emit fillColorChanged();
    update();
}

void CircleView::setInset(qreal inset) {
    if (qFuzzyCompare(inset_, inset))
        return;
    inset_ = inset;
    emit insetChanged();
    update();
}

void CircleView::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const QRectF bounds(0, 0, width(), height());
    // An inset larger than half the item leaves an empty rectangle: nothing is drawn for it.
    const QRectF ring = bounds.adjusted(inset_, inset_, -inset_, -inset_);
    // For a 20 by 20 item with inset 1 and border 2, the ring spans 1 to 19 and the inner oval
    // spans 3 to 17, leaving a band 2 wide.
    const qreal disc = inset_ + border_;
    const QRectF inner = bounds.adjusted(disc, disc, -disc, -disc);
    const bool hasInner = inner.width() > 0 && inner.height() > 0;
    if (ring.width() > 0 && ring.height() > 0) {
        // Only the ring itself: a transparent fill leaves the circle hollow, not a disc in the
        // border colour.
        QPainterPath path;
        // Odd-even filling cuts the inner oval out of the outer one; when inset + border passes
        // half the item, the inner oval is not added and the whole outer oval takes the border
        // colour.
        path.setFillRule(Qt::OddEvenFill);
        path.addEllipse(ring);
        if (hasInner)
            path.addEllipse(inner);
        painter->setBrush(borderColor_);
        painter->drawPath(path);
    }
    // The fill is drawn over the band's hole, so the two colours meet without a gap or overlap at
    // the inner edge.
    if (hasInner) {
        painter->setBrush(fillColor_);
        painter->drawEllipse(inner);
    }
}

} // namespace UiKit
