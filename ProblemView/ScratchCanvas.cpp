/*
 * Keeps the scratch pad's strokes with an undoable history and draws them into a Qt Quick item.
 * Pointer input goes from the mouse and touch handlers through begin, extend and finish (or
 * cancel), which build the stroke under way or erase along the eraser's path. ScratchDrawing
 * records each addition, and each erasure that removed something, as a step on its undo stack.
 * Finished strokes are painted into a cached image covering a band around the visible part, and
 * paint draws that image plus the stroke under way. Changes to the drawing call drawingDidChange,
 * which emits drawingChanged, schedules a repaint and, when asked, invalidates the cache.
 */
#include "ProblemView/ScratchCanvas.h"

#include "ui-kit/Theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointingDevice>
#include <QQuickWindow>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ProblemView {

namespace {

// Projects p onto the segment, clamps the projection into it and returns the distance to that
// nearest point. A zero-length segment counts as the point a. Example: p (1,1), a (0,0), b (2,0)
// gives t 0.5, nearest point (1,0), distance 1.
double distanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    double t = length2 > 0 ? QPointF::dotProduct(p - a, ab) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

// The z part of the 2D cross product: its sign tells the turn from a to b, and it is zero when
// they are parallel.
double cross(QPointF a, QPointF b) {
    return a.x() * b.y() - a.y() * b.x();
}

// True only when each segment's ends lie strictly on opposite sides of the other's line. Touching
// at an end or lying collinear gives false, and segmentDistance then finds zero from the
// endpoints.
bool segmentsCross(QPointF a, QPointF b, QPointF c, QPointF d) {
    const double d1 = cross(b - a, c - a), d2 = cross(b - a, d - a);
    const double d3 = cross(d - c, a - c), d4 = cross(d - c, b - c);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Segments that do not cross are nearest at an endpoint of one of them, so the four endpoint
// distances cover every other case.
double segmentDistance(QPointF a, QPointF b, QPointF c, QPointF d) {
    if (segmentsCross(a, b, c, d))
        return 0;
    return std::min({distanceToSegment(a, c, d), distanceToSegment(b, c, d),
                     distanceToSegment(c, a, b), distanceToSegment(d, a, b)});
}

} // namespace

// Unites a square of side `width` around every point, so the box includes the line's thickness. A
// stroke without points gives a null QRectF.
QRectF ScratchStroke::bounds() const {
    QRectF box;
    for (const Point& point : points) {
        const double r = point.width / 2;
        box |= QRectF(point.position - QPointF(r, r), QSizeF(2 * r, 2 * r));
    }
    return box;
}

// A single point is a dot: the eraser path hits it within radius plus half its width. Otherwise
// each segment counts with the wider of its two end widths, and the first hit returns true. A
// stroke with no points never touches.
bool ScratchStroke::touches(QPointF from, QPointF to, double radius) const {
    if (points.size() == 1)
        return distanceToSegment(points[0].position, from, to) <= radius + points[0].width / 2;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double reach = radius + std::max(points[i - 1].width, points[i].width) / 2;
        if (segmentDistance(from, to, points[i - 1].position, points[i].position) <= reach)
            return true;
    }
    return false;
}

double ScratchDrawing::bottom() const {
    // Starting at 0 keeps the result from going negative, even for strokes above the top.
    double lowest = 0;
    for (const ScratchStroke& stroke : strokes_)
        lowest = std::max(lowest, stroke.bounds().bottom());
    return lowest;
}

void ScratchDrawing::add(ScratchStroke stroke) {
    // The step records the stroke at the end of the list. Like any new step, it empties the redo
    // stack.
    Step step{true, {{strokes_.size(), std::move(stroke)}}};
    apply(step, true);
    undo_.push_back(std::move(step));
    redo_.clear();
}

bool ScratchDrawing::erase(QPointF from, QPointF to, double radius) {
    Step step{false, {}};
    // Copies each touched stroke with its current index, in ascending order, so undo can put them
    // back.
    for (std::size_t i = 0; i < strokes_.size(); ++i)
        if (strokes_[i].touches(from, to, radius))
            step.strokes.emplace_back(i, strokes_[i]);
    if (step.strokes.empty())
        return false;
    apply(step, true);
    undo_.push_back(std::move(step));
    redo_.clear();
    return true;
}

void ScratchDrawing::mergeSince(std::size_t mark) {
    // With zero or one step since the mark, there is nothing to join.
    if (undo_.size() <= mark + 1)
        return;
    // Later erasures counted indices in the list without the earlier ones: map them back to
    // the list before the first, so undoing the joined step puts every stroke where it was.
    std::vector<std::pair<std::size_t, ScratchStroke>> removed;
    // Example with one stroke per step: strokes A B C D. The first erasure takes B at 1, and the
    // second takes C, which is at 1 in A C D. Taken is [1], and 1 <= 1 lifts C to 2, giving (1, B)
    // and (2, C).
    for (std::size_t s = mark; s < undo_.size(); ++s) {
        for (auto& [index, stroke] : undo_[s].strokes) {
            std::size_t original = index;
            std::vector<std::size_t> taken;
            for (const auto& [earlier, unused] : removed)
                taken.push_back(earlier);
            std::sort(taken.begin(), taken.end());
            for (std::size_t t : taken)
                if (t <= original)
                    ++original;
            removed.emplace_back(original, std::move(stroke));
        }
    }
    // apply inserts in ascending order, so the joined step must be sorted by index.
    std::sort(removed.begin(), removed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // The steps since the mark are replaced by a single erasure step.
    undo_.resize(mark);
    undo_.push_back({false, std::move(removed)});
}

void ScratchDrawing::apply(const Step& step, bool forward) {
    // Redoing an addition or undoing an erasure inserts; the other two cases remove.
    const bool insert = step.added == forward;
    if (insert) {
        // Ascending, so every stroke lands at its own index.
        for (const auto& [index, stroke] : step.strokes)
            strokes_.insert(strokes_.begin() + std::ptrdiff_t(std::min(index, strokes_.size())),
                            stroke);
    } else {
        // Removes from the highest index down, so each removal leaves the lower indices valid;
        // with indices 2 and 5, 5 goes first. An index past the end is skipped.
        for (auto it = step.strokes.rbegin(); it != step.strokes.rend(); ++it)
            if (it->first < strokes_.size())
                strokes_.erase(strokes_.begin() + std::ptrdiff_t(it->first));
    }
}

void ScratchDrawing::undo() {
    // With an empty history, this does nothing. Otherwise the last step is reversed and moved to
    // the redo stack.
    if (undo_.empty())
        return;
    Step step = std::move(undo_.back());
    undo_.pop_back();
    apply(step, false);
    redo_.push_back(std::move(step));
}

void ScratchDrawing::redo() {
    // Reapplies the last undone step and moves it back onto the undo stack.
    if (redo_.empty())
        return;
    Step step = std::move(redo_.back());
    redo_.pop_back();
    apply(step, true);
    undo_.push_back(std::move(step));
}

void ScratchDrawing::clear() {
    // The history is dropped too, so the clearing itself cannot be undone.
    strokes_.clear();
    undo_.clear();
    redo_.clear();
}

double scratchContentHeight(bool empty, double canvasHeight, double drawingBottom, double zoom) {
    // Example: canvas 800, lowest stroke at 1000, zoom 1.5 gives max(800, 1500 × 1.5) = 2250.
    if (empty)
        return canvasHeight;
    return std::max(canvasHeight, (drawingBottom + scratchMargin) * zoom);
}

ScratchCanvas::ScratchCanvas(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setFillColor(Qt::transparent);
    setOpaquePainting(false);
    // The cached image holds ink chosen for the current appearance, so switching appearance
    // rebuilds it.
    connect(UiKit::Theme::instance(), &UiKit::Theme::darkChanged, this,
            [this] { drawingDidChange(true); });
}

void ScratchCanvas::setTool(const QString& tool) {
    if (tool == tool_)
        return;
    tool_ = tool;
    emit toolChanged();
}

void ScratchCanvas::setColor(const QColor& color) {
    if (color == color_)
        return;
    // New ink affects only strokes begun later, since begin copies it into each new stroke.
    color_ = color;
    emit colorChanged();
}

void ScratchCanvas::setDarkColor(const QColor& color) {
    if (color == darkColor_)
        return;
    darkColor_ = color;
    emit colorChanged();
}

void ScratchCanvas::setContentY(qreal y) {
    if (y == contentY_)
        return;
    contentY_ = y;
    emit contentYChanged();
    // Scrolling only repaints; ensureCache decides whether the band still covers the view.
    update();
}

void ScratchCanvas::setZoomScale(qreal zoom) {
    // !(zoom > 0) also rejects NaN.
    if (zoom == zoom_ || !(zoom > 0))
        return;
    zoom_ = zoom;
    emit zoomScaleChanged();
    // The cache's pixels per point and the content height both depend on the zoom, so the cache is
    // rebuilt.
    drawingDidChange(true);
}

qreal ScratchCanvas::contentHeight() const {
    return scratchContentHeight(drawing_.empty(), height(), drawing_.bottom(), zoom_);
}

void ScratchCanvas::undo() {
    // cancel first drops the stroke under way and joins an eraser gesture in progress, so undo
    // acts on whole gestures.
    cancel();
    drawing_.undo();
    drawingDidChange(true);
}

void ScratchCanvas::redo() {
    cancel();
    drawing_.redo();
    drawingDidChange(true);
}

void ScratchCanvas::clear() {
    cancel();
    drawing_.clear();
    drawingDidChange(true);
}

QPointF ScratchCanvas::toDrawing(QPointF itemPoint) const {
    // Inverse of paint's transform: adds the scroll offset, then divides by the zoom. Example:
    // item (100, 50), contentY 200, zoom 2 gives (50, 125).
    return QPointF(itemPoint.x(), itemPoint.y() + contentY_) / zoom_;
}

double scratchLineWidth(bool marker, double pressure, bool hasPressure) {
    if (marker)
        return ScratchCanvas::markerWidth;
    // Pressure is clamped to 0–1. Example: 0.25 gives 3 × 0.75 = 2.25, and full pressure gives
    // 4.5.
    return hasPressure ? ScratchCanvas::penWidth * (0.5 + std::clamp(pressure, 0.0, 1.0))
                       : ScratchCanvas::penWidth;
}

void ScratchCanvas::begin(QPointF at, double pressure, bool hasPressure) {
    drawingNow_ = true;
    const QPointF point = toDrawing(at);
    if (tool_ == QLatin1String("eraser")) {
        // The mark is taken before the first erasure, so mergeSince can join the whole gesture.
        eraseMark_ = drawing_.historySize();
        eraserAt_ = point;
        // A press erases at one spot: the path from the point to itself.
        if (drawing_.erase(point, point, eraserRadius))
            drawingDidChange(true);
        return;
    }
    // Resetting active_ keeps no field of an earlier stroke.
    active_ = {};
    active_.marker = tool_ == QLatin1String("marker");
    active_.color = color_;
    // An invalid dark color falls back to the light one.
    active_.darkColor = darkColor_.isValid() ? darkColor_ : color_;
    if (active_.marker) {
        // The marker's alpha goes only on the stroke's copies of both inks; the color properties
        // keep theirs.
        active_.color.setAlphaF(float(markerAlpha));
        active_.darkColor.setAlphaF(float(markerAlpha));
    }
    active_.points.push_back({point, scratchLineWidth(active_.marker, pressure, hasPressure)});
    update();
}

void ScratchCanvas::extend(QPointF at, double pressure, bool hasPressure) {
    // Does nothing unless begin started a gesture.
    if (!drawingNow_)
        return;
    const QPointF point = toDrawing(at);
    if (tool_ == QLatin1String("eraser")) {
        // The eraser sweeps from its last spot to the new one, so a fast swipe with far-apart
        // points still erases everything in between.
        const QPointF from = std::exchange(eraserAt_, point);
        if (drawing_.erase(from, point, eraserRadius))
            drawingDidChange(true);
        return;
    }
    // A repeated position adds no point, so each segment has a nonzero length.
    if (!active_.points.empty() && active_.points.back().position == point)
        return;
    active_.points.push_back({point, scratchLineWidth(active_.marker, pressure, hasPressure)});
    update();
}

void ScratchCanvas::finish() {
    if (!drawingNow_)
        return;
    drawingNow_ = false;
    if (tool_ == QLatin1String("eraser")) {
        // Erasures already changed the drawing and invalidated the cache. This only joins them
        // into one undo step and reports the new history.
        drawing_.mergeSince(eraseMark_);
        emit drawingChanged();
        return;
    }
    if (active_.points.empty())
        return;
    // active_ is cleared before add, so the stroke is copied out first.
    const ScratchStroke stroke = active_;
    active_ = {};
    drawing_.add(stroke);
    // Only the new stroke joins the cached image.
    if (cacheValid_) {
        // The new stroke is last in the list, so painting it over the cache matches a full redraw.
        // The same scale and offset as in ensureCache place it.
        QPainter painter(&cache_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(cacheScale_, cacheScale_);
        painter.translate(0, -cacheTop_);
        drawStroke(painter, stroke);
    }
    // false keeps the cache that was just updated.
    drawingDidChange(false);
}

void ScratchCanvas::cancel() {
    // Erasures made before the cancel stay applied and are joined into one step.
    if (drawingNow_ && tool_ == QLatin1String("eraser"))
        drawing_.mergeSince(eraseMark_);
    drawingNow_ = false;
    active_ = {};
    update();
}

void ScratchCanvas::drawingDidChange(bool rebuildCache) {
    if (rebuildCache)
        cacheValid_ = false;
    emit drawingChanged();
    update();
}

void ScratchCanvas::drawStroke(QPainter& painter, const ScratchStroke& stroke) const {
    // In dark appearance, the stroke's dark ink is used when it has one.
    const QColor ink = UiKit::Theme::instance()->dark() && stroke.darkColor.isValid()
                           ? stroke.darkColor
                           : stroke.color;
    // A single point is drawn as a filled disc as wide as the point.
    if (stroke.points.size() == 1) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        const double r = stroke.points[0].width / 2;
        painter.drawEllipse(stroke.points[0].position, r, r);
        return;
    }
    if (stroke.marker) {
        QPainterPath path(stroke.points[0].position);
        for (std::size_t i = 1; i < stroke.points.size(); ++i)
            path.lineTo(stroke.points[i].position);
        painter.setBrush(Qt::NoBrush);
        // The marker uses one width for the whole path, the first point's.
        painter.setPen(
            QPen(ink, stroke.points[0].width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
        return;
    }
    // Opaque ink: each segment with its own width, round caps hide the joins.
    for (std::size_t i = 1; i < stroke.points.size(); ++i) {
        // Example: end widths 2 and 4 draw the segment 3 wide.
        const double width = (stroke.points[i - 1].width + stroke.points[i].width) / 2;
        painter.setPen(QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(stroke.points[i - 1].position, stroke.points[i].position);
    }
}

void ScratchCanvas::ensureCache() {
    // Device pixels per drawing point: a pixel ratio of 2 at zoom 1.5 gives 3.
    const double scale = (window() ? window()->effectiveDevicePixelRatio() : 1.0) * zoom_;
    const double screen = height() / zoom_; // one screen in drawing points
    const double top = contentY_ / zoom_;
    const int width = int(std::ceil(this->width() / zoom_ * scale));
    // The image is kept while scale and width match and the visible part, from top to one screen
    // below it, lies inside the band.
    if (cacheValid_ && cacheScale_ == scale && cache_.width() == width && top >= cacheTop_ &&
        (top + screen) * scale <= cacheTop_ * scale + cache_.height())
        return;
    cacheScale_ = scale;
    // The band starts one screen above the view (not above 0) and is three screens tall. Example:
    // height 600, zoom 1, contentY 1000 gives a band from 400 to 2200. Scrolling to 1700 needs up
    // to 2300 and rebuilds it.
    cacheTop_ = std::max(0.0, top - screen);
    // max(width, 1) keeps the image from having zero width.
    cache_ = QImage(std::max(width, 1), int(std::ceil(3 * screen * scale)),
                    QImage::Format_ARGB32_Premultiplied);
    cache_.fill(Qt::transparent);
    const QRectF band(0, cacheTop_, this->width() / zoom_, 3 * screen);
    QPainter painter(&cache_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.translate(0, -cacheTop_);
    // Only strokes whose boxes meet the band are painted; parts outside the image are clipped.
    for (const ScratchStroke& stroke : drawing_.strokes())
        if (stroke.bounds().intersects(band))
            drawStroke(painter, stroke);
    cacheValid_ = true;
}

void ScratchCanvas::paint(QPainter* painter) {
    if (width() <= 0 || height() <= 0)
        return;
    ensureCache();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Translating and then scaling maps a drawing point p to p × zoom − contentY, the inverse of
    // toDrawing.
    painter->translate(0, -contentY_);
    painter->scale(zoom_, zoom_); // drawing points from here
    // The image's pixel size divided by its scale gives its extent in drawing points, placed at
    // the band's top.
    painter->drawImage(
        QRectF(0, cacheTop_, cache_.width() / cacheScale_, cache_.height() / cacheScale_), cache_);
    // The stroke under way is drawn directly, so each new point repaints only it over the image.
    if (!active_.points.empty())
        drawStroke(*painter, active_);
    painter->restore();
}

// The pad stays hidden until it is first shown: until then it gets no texture, so the first
// frame of the practice screen does not fill three screens of image for nothing.
QSGNode* ScratchCanvas::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) {
    if (!oldNode && !isVisible())
        return nullptr;
    return QQuickPaintedItem::updatePaintNode(oldNode, data);
}

void ScratchCanvas::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    // Once the pad is shown, an update makes updatePaintNode create the texture it skipped while
    // hidden.
    if (change == ItemVisibleHasChanged && value.boolValue)
        update();
}

void ScratchCanvas::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Width and screen height shape the band, so a new size rebuilds the cache.
    if (newGeometry.size() != oldGeometry.size()) {
        cacheValid_ = false;
        emit drawingChanged(); // the content height follows the canvas height
    }
}

namespace {

bool reportsPressure(const QPointerEvent* event) {
    const QPointingDevice* device = event->pointingDevice();
    // Without a device, the event counts as reporting no pressure.
    return device && device->capabilities().testFlag(QInputDevice::Capability::Pressure);
}

} // namespace

void ScratchCanvas::mousePressEvent(QMouseEvent* event) {
    // The pad keeps the gesture: the scroll area around it must not take a drawing stroke.
    setKeepMouseGrab(true);
    // The point's pressure is passed along, but reportsPressure decides whether scratchLineWidth
    // uses it.
    begin(event->position(), event->point(0).pressure(), reportsPressure(event));
    event->accept();
}

void ScratchCanvas::mouseMoveEvent(QMouseEvent* event) {
    extend(event->position(), event->point(0).pressure(), reportsPressure(event));
    event->accept();
}

void ScratchCanvas::mouseReleaseEvent(QMouseEvent* event) {
    // The release position ends the stroke as its last point.
    extend(event->position(), event->point(0).pressure(), reportsPressure(event));
    finish();
    setKeepMouseGrab(false);
    event->accept();
}

void ScratchCanvas::mouseUngrabEvent() {
    // A lost mouse grab keeps the stroke so far, while a lost touch grab drops it.
    finish();
}

void ScratchCanvas::touchEvent(QTouchEvent* event) {
    // One finger draws; a second one means scrolling, so the stroke is dropped and the scroll
    // area may take the gesture.
    if (event->points().size() > 1) {
        cancel();
        // Dropping the kept grab and ignoring the event leave the gesture to the scroll area.
        setKeepTouchGrab(false);
        event->ignore();
        return;
    }
    const QEventPoint& point = event->points().first();
    const bool pressure = reportsPressure(event);
    switch (event->type()) {
    case QEvent::TouchBegin:
        setKeepTouchGrab(true);
        begin(point.position(), point.pressure(), pressure);
        break;
    case QEvent::TouchUpdate:
        extend(point.position(), point.pressure(), pressure);
        break;
    case QEvent::TouchEnd:
        extend(point.position(), point.pressure(), pressure);
        finish();
        setKeepTouchGrab(false);
        break;
    case QEvent::TouchCancel:
        // A cancelled touch discards the stroke under way.
        cancel();
        break;
    default:
        break;
    }
    event->accept();
}

void ScratchCanvas::touchUngrabEvent() {
    cancel();
}

} // namespace ProblemView
