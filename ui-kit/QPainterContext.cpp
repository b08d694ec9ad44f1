/*
 * Implements the core's graphics-context calls on a QPainter. Transforms and opacity go straight
 * to the painter. Stroke and fill settings live in a State struct. saveGState pushes that struct
 * alongside a painter.save, and restoreGState pops it with a painter.restore, so the two stacks
 * stay in step. Paths gather in path_ until drawPath or clip uses and resets them. Lines from
 * QtTextLayout draw their glyph runs flipped upright, and other lines fill their glyph outlines.
 */
#include "ui-kit/QPainterContext.h"

#include "ui-kit/QtTextLayout.h"

#include <QBitmap>
#include <QFileInfo>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace UiKit {

namespace {

QRectF toQRectF(const Geometry::Rect& r) {
    // Core rectangles are corner pairs. Example: (1,2)-(5,8) becomes x 1, y 2, width 4, height 6.
    return {r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
}

Qt::PenCapStyle qtCap(Geometry::LineCap cap) {
    switch (cap) {
    case Geometry::LineCap::butt:
        return Qt::FlatCap;
    case Geometry::LineCap::round:
        return Qt::RoundCap;
    case Geometry::LineCap::square:
        return Qt::SquareCap;
    }
    return Qt::FlatCap;
}

Qt::PenJoinStyle qtJoin(Geometry::LineJoin join) {
    switch (join) {
    case Geometry::LineJoin::miter:
        return Qt::MiterJoin;
    case Geometry::LineJoin::round:
        return Qt::RoundJoin;
    case Geometry::LineJoin::bevel:
        return Qt::BevelJoin;
    }
    return Qt::MiterJoin;
}

QPainterPath emptyPath() {
    QPainterPath path;
    // Every path this context builds, including those from toQPainterPath, fills by the nonzero
    // winding rule.
    path.setFillRule(Qt::WindingFill);
    return path;
}

} // namespace

QColor toQColor(const Geometry::Color& color) {
    // NaN and infinities become 0 and the rest clamps into 0 to 1. Example: red 1.4 becomes 1 and
    // alpha NaN becomes 0.
    auto unit = [](double v) { return std::clamp(std::isfinite(v) ? v : 0.0, 0.0, 1.0); };
    return QColor::fromRgbF(float(unit(color.red)), float(unit(color.green)),
                            float(unit(color.blue)), float(unit(color.alpha)));
}

Geometry::Color fromQColor(const QColor& color) {
    // toRgb converts colours given in another spec first, so the float parts read are RGB.
    const QColor rgb = color.toRgb();
    return {rgb.redF(), rgb.greenF(), rgb.blueF(), rgb.alphaF()};
}

QPainterContext::QPainterContext(QPainter& painter, Geometry::Appearance appearance,
                                 ImageLoader images)
    : painter_(painter), appearance_(appearance), images_(std::move(images)), path_(emptyPath()) {
    // This outer save pairs with the destructor's last restore, so the render hints set below do
    // not outlive the context.
    painter_.save();
    // setAlpha multiplies by this, so an opacity the caller already set stays the upper bound.
    baseOpacity_ = painter_.opacity();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
}

QPainterContext::~QPainterContext() {
    // Restores each state still pushed, so unbalanced saveGState calls do not leak painter state
    // to the caller.
    for (std::size_t i = 0; i < stack_.size(); ++i)
        painter_.restore();
    painter_.restore();
}

QImage QPainterContext::loadImage(const std::string& name) {
    const QString given = QString::fromStdString(name);
    // A name that is an existing file path wins over the resources.
    if (!given.isEmpty() && QFileInfo::exists(given))
        return QImage(given);
    for (const char* extension : {".png", ".svg", ".jpg"}) {
        // Example: the name arrow tries :/images/arrow.png, then .svg, then .jpg.
        const QString resource = QStringLiteral(":/images/") + given + QLatin1String(extension);
        if (QFileInfo::exists(resource))
            return QImage(resource);
    }
    return {};
}

void QPainterContext::saveGState() {
    painter_.save();
    // Each State copy matches one painter save, which restoreGState undoes together.
    stack_.push_back(state_);
}

void QPainterContext::restoreGState() {
    // A restore without a save is ignored, as other backends do.
    if (stack_.empty())
        return;
    painter_.restore();
    state_ = stack_.back();
    stack_.pop_back();
}

void QPainterContext::setAlpha(double alpha) {
    // Alpha replaces rather than accumulates, relative to the opacity on entry. Example: entry 0.5
    // and alpha 0.4 give 0.2.
    painter_.setOpacity(baseOpacity_ * std::clamp(std::isfinite(alpha) ? alpha : 0.0, 0.0, 1.0));
}

void QPainterContext::translateBy(double dx, double dy) {
    painter_.translate(dx, dy);
}

// QPainter rotates in degrees, so π/2 radians becomes 90.
void QPainterContext::rotateBy(Geometry::Rad angle) {
    // Turning the x axis towards the y axis: counter-clockwise on screen when y points up.
    painter_.rotate(angle.rad * 180 / std::numbers::pi);
}

void QPainterContext::scaleBy(double sx, double sy) {
    painter_.scale(sx, sy);
}

void QPainterContext::setLineCap(Geometry::LineCap cap) {
    // Line settings are only recorded here; pen() turns them into a QPen at stroke time.
    state_.cap = cap;
}

void QPainterContext::setLineJoin(Geometry::LineJoin join) {
    state_.join = join;
}

void QPainterContext::setLineWidth(double width) {
    state_.lineWidth = width;
}

void QPainterContext::setLineDash(const Geometry::LineDash& dash) {
    state_.dash = dash;
}

void QPainterContext::setFillColor(const Geometry::Color& color) {
    state_.fill = color;
}

void QPainterContext::setStrokeColor(const Geometry::Color& color) {
    state_.stroke = color;
}

void QPainterContext::beginPath() {
    // Drops any path built so far without drawing it.
    path_ = emptyPath();
}

void QPainterContext::addPath(const Geometry::Path& path) {
    path_.addPath(toQPainterPath(path));
}

void QPainterContext::addEllipse(const Geometry::Rect& in) {
    // Ellipses go through the core Path, so they convert to curves the same way as other paths.
    addPath(Geometry::Path::ellipse(in));
}

QPen QPainterContext::pen() const {
    // Negative widths become 0, which QPen draws as a cosmetic one-pixel line.
    const double width = std::max(0.0, state_.lineWidth);
    QPen pen(QBrush(toQColor(state_.stroke)), width, Qt::SolidLine, qtCap(state_.cap),
             qtJoin(state_.join));
    // Qt measures the miter from the join point, in line widths: half the usual ratio of 10.
    pen.setMiterLimit(5);
    if (!state_.dash.lengths.empty()) {
        // Qt's dashes are in line widths, and its pattern needs an even number of lengths.
        const double unit = width > 0 ? width : 1;
        QList<qreal> pattern;
        for (double length : state_.dash.lengths)
            pattern.append(std::max(0.0, length) / unit);
        // An odd list is repeated so that on and off alternate. Example: a single length 3 at
        // width 1 becomes 3,3.
        if (pattern.size() % 2 == 1)
            pattern.append(pattern);
        pen.setDashPattern(pattern);
        // The phase scales the same way. Example: phase 2 at width 2 gives offset 1.
        pen.setDashOffset(state_.dash.phase / unit);
    }
    return pen;
}

void QPainterContext::drawPath(Geometry::DrawMode mode) {
    // The fill goes before the stroke, so the stroke lies on top.
    if (mode == Geometry::DrawMode::fill || mode == Geometry::DrawMode::fillStroke)
        painter_.fillPath(path_, toQColor(state_.fill));
    if (mode == Geometry::DrawMode::stroke || mode == Geometry::DrawMode::fillStroke)
        painter_.strokePath(path_, pen());
    // Drawing uses up the path whatever the mode.
    path_ = emptyPath();
}

void QPainterContext::clip() {
    // Successive clips narrow the area; the first one replaces whatever clip the painter had.
    painter_.setClipPath(path_, painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    path_ = emptyPath();
}

void QPainterContext::clipToMask(const Geometry::Image& mask, const Geometry::Rect& rect) {
    const Qt::ClipOperation operation =
        painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip;
    // Without a loader, the mask counts as missing.
    const QImage image = images_ ? images_(mask.name) : QImage();
    const double w = rect.x1 - rect.x0;
    const double h = rect.y1 - rect.y0;
    if (image.isNull() || !(w > 0) || !(h > 0)) {
        // Nothing covers: everything drawn after is clipped away.
        painter_.setClipRect(QRectF(), operation);
        return;
    }
    // The mask at the resolution it lands on the device, so its edge is as fine as a pixel.
    const QTransform transform = painter_.transform();
    const QRectF device = transform.mapRect(toQRectF(rect));
    // The mask's pixel size follows the rectangle's size on the device, clamped to 1 to 8192 per
    // side. Example: a 10 by 10 rectangle under a scale of 3 gives 30 by 30.
    const int pw = std::clamp(int(std::ceil(device.width())), 1, 8192);
    const int ph = std::clamp(int(std::ceil(device.height())), 1, 8192);
    const QImage scaled = image.convertToFormat(QImage::Format_ARGB32)
                              .scaled(pw, ph, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // createAlphaMask turns the mask's alpha into one bit per pixel, so partial transparency ends
    // up either inside or outside the region.
    const QRegion region(QBitmap::fromImage(scaled.createAlphaMask()));
    // Mask pixels to user space, upright with y up: row 0 is the top of the rectangle.
    const QTransform toUser(w / pw, 0, 0, -h / ph, rect.x0, rect.y1);
    // The region is set under this temporary transform, then the painter's own is put back, so
    // later drawing is unaffected.
    painter_.setTransform(toUser * transform);
    painter_.setClipRegion(region, operation);
    painter_.setTransform(transform);
}

void QPainterContext::fillRect(const Geometry::Rect& rect) {
    // Uses the fill colour directly and leaves path_ untouched.
    painter_.fillRect(toQRectF(rect), toQColor(state_.fill));
}

void QPainterContext::drawImage(const Geometry::Image& image, const Geometry::Rect& rect) {
    const QImage picture = images_ ? images_(image.name) : QImage();
    if (picture.isNull())
        return;
    painter_.save();
    // Moving to the top edge and flipping draws the picture upright, with its first row at the
    // rectangle's top.
    painter_.translate(rect.x0, rect.y1);
    painter_.scale(1, -1);
    painter_.drawImage(QRectF(0, 0, rect.x1 - rect.x0, rect.y1 - rect.y0), picture);
    painter_.restore();
}

void QPainterContext::setTextPosition(Geometry::Point position) {
    // Only recorded; drawRun places each run at this point.
    state_.textPosition = position;
}

void QPainterContext::drawTextLine(const Geometry::TextLine& line) {
    for (std::size_t run = 0; run < line.runCount(); ++run)
        drawRun(line, run, Geometry::GlyphRange{});
}

void QPainterContext::drawGlyphRun(const Geometry::TextLine& line, std::size_t run,
                                   Geometry::GlyphRange glyphs) {
    // An out-of-range run index draws nothing.
    if (run < line.runCount())
        drawRun(line, run, glyphs);
}

void QPainterContext::drawRun(const Geometry::TextLine& line, std::size_t run,
                              Geometry::GlyphRange glyphs) {
    const std::size_t total = line.glyphCount(run);
    if (glyphs.first >= total)
        return;
    const std::size_t count =
        glyphs.count == 0 ? total - glyphs.first : std::min(glyphs.count, total - glyphs.first);
    const auto& spans = line.text().spans;
    const Geometry::Point at = state_.textPosition;

    // Qt lines keep their QGlyphRuns and draw as real glyphs; other lines fall through to
    // outlines.
    if (const auto* qtLine = dynamic_cast<const QtTextLine*>(&line)) {
        const QtTextLine::Run& r = qtLine->runs()[run];
        QGlyphRun part = r.glyphs;
        if (glyphs.first != 0 || count != total) {
            // Indexes and positions are cut alike, so each glyph keeps its own position.
            part.setGlyphIndexes(
                r.glyphs.glyphIndexes().mid(qsizetype(glyphs.first), qsizetype(count)));
            part.setPositions(r.glyphs.positions().mid(qsizetype(glyphs.first), qsizetype(count)));
        }
        // Each run records its span, whose colour resolves for the context's appearance; a span
        // past the text gives black.
        const Geometry::Color color = r.span < spans.size()
                                          ? spans[r.span].attributes.color.resolve(appearance_)
                                          : Geometry::Color::black;
        // Qt sets glyphs with y down: flip back so the text stands upright in y-up space.
        painter_.save();
        painter_.translate(at.x, at.y);
        painter_.scale(1, -1);
        painter_.setPen(toQColor(color));
        painter_.drawGlyphRun(QPointF(0, 0), part);
        painter_.restore();
        return;
    }

    // Lines of other layouts: their outlines, already y up, in the colour of their span.
    const std::size_t span = run < spans.size() ? run : 0;
    const Geometry::Color color =
        spans.empty() ? Geometry::Color::black : spans[span].attributes.color.resolve(appearance_);
    QPainterPath outlines = emptyPath();
    // The chosen glyphs' outlines merge into one path, filled once at the text position.
    for (std::size_t g = glyphs.first; g < glyphs.first + count; ++g)
        outlines.addPath(toQPainterPath(line.glyphPath(run, g)));
    painter_.fillPath(outlines.translated(at.x, at.y), toQColor(color));
}

} // namespace UiKit
