/*
 * Replays a drawing routine onto a target painter through a proxy paint device and engine, turning
 * each run of colour emoji into a cached raster picture while all other drawing reaches the target
 * as vectors and text. paintWithColorGlyphs offsets the target and builds a ForwardingDevice,
 * whose ForwardingEngine captures the target's transform and opacity at that moment. It then hands
 * the caller a QPainter on that device. Each state change the caller makes is combined with those
 * captured values before it reaches the target, and the target's own state is restored afterwards.
 */
#include "Worksheet/ColorGlyphs.h"

#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QTextItem>

#include <algorithm>
#include <cmath>

namespace Worksheet {

namespace {

// Pixels per page unit of an emoji picture: sharp on paper at 300 dpi.
constexpr double pictureScale = 4;

// Emoji and the joiners and selectors that hold their sequences together; no letter or digit.
bool isColorGlyphRun(const QString& text) {
    // An empty run holds no emoji and is drawn as ordinary text.
    if (text.isEmpty())
        return false;
    bool emoji = false;
    // Code points are read as UCS-4, so emoji outside the basic plane count as one value rather
    // than two surrogate halves. A run of emoji and spaces passes; a run with any letter in it
    // fails, so mixed runs keep their text outlines.
    for (const char32_t c : text.toUcs4()) {
        if (c >= 0x1F000 || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2B00 && c <= 0x2BFF))
            emoji = true;
        else if (!(c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || c == 0x20E3 || c == ' '))
            return false;
    }
    // A run made only of joiners, selectors and spaces has no emoji of its own and stays text.
    return emoji;
}

// A paint engine with no surface: each primitive it receives is replayed on the target painter, so
// vectors and text stay vectors in a PDF, and only emoji runs are turned into images.
class ForwardingEngine final : public QPaintEngine {
public:
    // The target's transform and opacity are captured once, here, and everything drawn later is
    // placed relative to them, so the device must be built after the target has been positioned.
    explicit ForwardingEngine(QPainter& target)
        : QPaintEngine(QPaintEngine::AllFeatures), target_(target), base_(target.transform()),
          baseOpacity_(target.opacity()) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Only flags marked dirty are copied, so any state the inner painter never touches keeps the
    // target's values.
    void updateState(const QPaintEngineState& state) override {
        const auto dirty = state.state();
        if (dirty & DirtyPen)
            target_.setPen(state.pen());
        if (dirty & DirtyBrush)
            target_.setBrush(state.brush());
        if (dirty & DirtyBrushOrigin)
            target_.setBrushOrigin(state.brushOrigin());
        if (dirty & DirtyFont)
            target_.setFont(state.font());
        if (dirty & DirtyBackground)
            target_.setBackground(state.backgroundBrush());
        if (dirty & DirtyBackgroundMode)
            target_.setBackgroundMode(state.backgroundMode());
        // The inner transform is applied first and the captured base second, so inner coordinates
        // are relative to the point passed to paintWithColorGlyphs.
        if (dirty & DirtyTransform)
            target_.setTransform(state.transform() * base_);
        if (dirty & DirtyHints)
            target_.setRenderHints(state.renderHints());
        if (dirty & DirtyCompositionMode)
            target_.setCompositionMode(state.compositionMode());
        // Opacities multiply: a target at 0.5 and an inner setting of 0.8 draw at 0.4.
        if (dirty & DirtyOpacity)
            target_.setOpacity(baseOpacity_ * state.opacity());
    }

    void drawPath(const QPainterPath& path) override { target_.drawPath(path); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        if (mode == PolylineMode)
            target_.drawPolyline(points, count);
        else
            target_.drawPolygon(points, count,
                                mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override {
        target_.drawPixmap(r, pixmap, source);
    }
    void drawImage(const QRectF& r, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override {
        target_.drawImage(r, image, source, flags);
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QString text = item.text();
        if (!isColorGlyphRun(text)) {
            target_.drawTextItem(p, item);
            return;
        }
        // The picture covers the run's advance width and its full line height, ascent plus
        // descent.
        const double width = item.width();
        const double height = item.ascent() + item.descent();
        // Written as negations so that NaN sizes are rejected too; an empty box draws nothing.
        if (!(width > 0) || !(height > 0))
            return;
        const QImage& picture = pictureOf(text, item.font(), item.ascent(), width, height);
        // p lies on the baseline, so the picture's top sits one ascent above it, where the glyphs
        // would have been.
        target_.drawImage(QRectF(p.x(), p.y() - item.ascent(), width, height), picture);
    }

private:
    // The same run in the same font and size is drawn once and placed again: the PDF keeps one
    // copy of a picture drawn more than once.
    static const QImage& pictureOf(const QString& text, const QFont& font, double ascent,
                                   double width, double height) {
        static QHash<QString, QImage> pictures;
        // The key joins the text, the font's key and the size rounded to hundredths, so sizes that
        // differ only past two decimals share one picture.
        const QString key = text + QLatin1Char('\x1f') + font.key() + QLatin1Char('\x1f') +
                            QString::number(width, 'f', 2) + QLatin1Char('x') +
                            QString::number(height, 'f', 2);
        auto found = pictures.find(key);
        if (found != pictures.end())
            return *found;
        // A run of emoji is rarely needed again at another size; keep the cache small.
        if (pictures.size() > 512)
            pictures.clear();
        // Pixel sizes round up: a run 10.3 units wide gives ceil(41.2) = 42 pixels at a scale of
        // 4.
        QImage picture(int(std::ceil(width * pictureScale)), int(std::ceil(height * pictureScale)),
                       QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        painter.scale(pictureScale, pictureScale);
        painter.setFont(font);
        // The baseline is drawn one ascent down, so the glyphs' tops meet the picture's top, just
        // as in the rectangle the picture is placed in.
        painter.drawText(QPointF(0, ascent), text);
        painter.end();
        return *pictures.insert(key, picture);
    }

    QPainter& target_;
    QTransform base_;
    double baseOpacity_;
};

// A device as large and as fine as the target's, whose drawing the engine forwards.
class ForwardingDevice final : public QPaintDevice {
public:
    explicit ForwardingDevice(QPainter& target) : engine_(target), target_(target.device()) {}
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    // Answers size and resolution queries with the target's values, so fonts and text layout in
    // the inner painter resolve at the target's logical resolution.
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 1 << 20;
        case PdmWidthMM:
        case PdmHeightMM:
            // The same extent in millimetres at the target's logical dpi, computed in integers: at
            // 72 dpi, 1048576 × 254 / 720 = 369914. The max keeps a zero dpi from dividing by
            // zero.
            return (1 << 20) * 254 / (10 * std::max(1, target_->logicalDpiX()));
        case PdmNumColors:
            return target_->colorCount();
        case PdmDepth:
            return target_->depth();
        case PdmDpiX:
            return target_->logicalDpiX();
        case PdmDpiY:
            return target_->logicalDpiY();
        case PdmPhysicalDpiX:
            return target_->physicalDpiX();
        case PdmPhysicalDpiY:
            return target_->physicalDpiY();
        case PdmDevicePixelRatio:
            return int(target_->devicePixelRatio());
        case PdmDevicePixelRatioScaled:
            return int(target_->devicePixelRatio() * QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    // Mutable because paintEngine is const yet must hand out a non-const engine.
    mutable ForwardingEngine engine_;
    QPaintDevice* target_;
};

} // namespace

void paintWithColorGlyphs(QPainter& target, QPointF at,
                          const std::function<void(QPainter&)>& draw) {
    // The target is saved and offset before the proxy exists, because the engine captures the
    // transform when it is constructed.
    target.save();
    target.translate(at);
    {
        // The inner painter is declared after the device, so at the end of this scope it ends
        // first, then the device goes; both are gone before the target is restored.
        ForwardingDevice device(target);
        QPainter painter(&device);
        painter.setRenderHints(target.renderHints());
        draw(painter);
    }
    // Undoes the offset and the pen, brush, font and other state the forwarding engine set on the
    // target.
    target.restore();
}

} // namespace Worksheet
