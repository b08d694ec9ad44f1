#include "ui-kit/EmojiPictures.h"

#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

namespace UiKit {

namespace {

// A curriculum uses a few dozen emoji in a few sizes; the bound only keeps odd sizes (bindings,
// animations) from piling up.
constexpr qsizetype maxEntries = 512;

std::mutex& cacheMutex() {
    static std::mutex mutex;
    return mutex;
}

std::atomic<int> picturesMade{0};

// Emoji, their joiners, selectors and keycaps: the only clusters worth a trial layout.
bool mayBeEmoji(const QString& cluster) {
    for (const char32_t c : cluster.toUcs4())
        if (c == 0xFE0F || c == 0x20E3 || c == 0x200D || (c >= 0x2190 && c <= 0x2BFF) ||
            c == 0x3030 || c == 0x303D || c == 0x3297 || c == 0x3299 ||
            (c >= 0x1F000 && c <= 0x1FAFF))
            return true;
    return false;
}

// Fonts with colour glyph tables; looked up once per family (the bitmap tables are large, their
// location tables small).
bool isColorFont(const QRawFont& font) {
    static QHash<QString, bool> known;
    const QString key = font.familyName() + QChar(0x1f) + font.styleName();
    auto found = known.constFind(key);
    if (found != known.constEnd())
        return *found;
    const bool color = !font.fontTable("CBLC").isEmpty() || !font.fontTable("COLR").isEmpty() ||
                       !font.fontTable("sbix").isEmpty();
    known.insert(key, color);
    return color;
}

// The cluster alone on one unwrapped line, as a paragraph sets it.
void layOut(QTextLayout& layout) {
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setPosition({0, 0});
    layout.endLayout();
}

std::optional<EmojiMetrics> measure(const QString& cluster, const QFont& font) {
    QTextLayout layout(cluster, font);
    layOut(layout);
    if (layout.lineCount() != 1)
        return std::nullopt;
    const QTextLine line = layout.lineAt(0);
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.isEmpty())
        return std::nullopt;
    QRectF ink;
    for (const QGlyphRun& run : runs) {
        const QRawFont raw = run.rawFont();
        if (!isColorFont(raw))
            return std::nullopt;
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            ink |= raw.boundingRect(glyphs[i]).translated(positions[i]);
    }
    if (ink.isEmpty())
        return std::nullopt;
    return EmojiMetrics{line.naturalTextWidth(), line.ascent(), line.descent(), ink};
}

QString keyOf(const QString& cluster, const QFont& font) {
    return cluster + QChar(0x1f) + font.key();
}

QHash<QString, std::optional<EmojiMetrics>>& metricsCache() {
    static QHash<QString, std::optional<EmojiMetrics>> cache;
    return cache;
}

std::optional<EmojiMetrics> cachedMetrics(const QString& cluster, const QFont& font) {
    auto& cache = metricsCache();
    const QString key = keyOf(cluster, font);
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    if (cache.size() >= maxEntries)
        cache.clear();
    const auto metrics = measure(cluster, font);
    cache.insert(key, metrics);
    return metrics;
}

// The device pixels per unit the painter draws at, in eighths: pictures stay sharp on any
// screen and under the statement's scale without one picture per fractional scale. Paper
// (1200 dots per inch) gets 4 pixels per point, sharp at 300 dpi.
double pictureScale(const QPainter& painter) {
    const QTransform t = painter.deviceTransform();
    const double scale = std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
    if (!(scale > 0) || !std::isfinite(scale))
        return 1;
    return std::clamp(std::round(scale * 8) / 8, 0.125, 4.0);
}

struct Picture {
    QImage image;
    QRect pixels; // the image's place in device pixels from the line box's corner
};

Picture makePicture(const QString& cluster, const QFont& font, const EmojiMetrics& metrics,
                    double scale) {
    const QRectF ink(metrics.ink.left() * scale, metrics.ink.top() * scale,
                     metrics.ink.width() * scale, metrics.ink.height() * scale);
    const QRect pixels = ink.toAlignedRect();
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QTextLayout layout(cluster, font);
    layOut(layout);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.translate(-pixels.topLeft());
    painter.scale(scale, scale);
    layout.draw(&painter, {0, 0});
    painter.end();
    ++picturesMade;
    return {std::move(image), pixels};
}

QHash<QString, Picture>& pictureCache() {
    static QHash<QString, Picture> cache;
    return cache;
}

} // namespace

std::optional<EmojiMetrics> emojiMetrics(const QString& cluster, const QFont& font) {
    if (!mayBeEmoji(cluster))
        return std::nullopt;
    const std::lock_guard lock(cacheMutex());
    return cachedMetrics(cluster, font);
}

void drawEmoji(QPainter& painter, const QString& cluster, const QFont& font, QPointF topLeft) {
    if (!mayBeEmoji(cluster))
        return;
    const double scale = pictureScale(painter);
    Picture picture;
    {
        const std::lock_guard lock(cacheMutex());
        const auto metrics = cachedMetrics(cluster, font);
        if (!metrics)
            return;
        auto& cache = pictureCache();
        const QString key = keyOf(cluster, font) + QChar(0x1f) + QString::number(scale);
        auto found = cache.constFind(key);
        if (found == cache.constEnd()) {
            if (cache.size() >= maxEntries)
                cache.clear();
            found = cache.insert(key, makePicture(cluster, font, *metrics, scale));
        }
        picture = *found; // images are shared, not copied
    }
    const QRectF target(topLeft.x() + picture.pixels.x() / scale,
                        topLeft.y() + picture.pixels.y() / scale, picture.pixels.width() / scale,
                        picture.pixels.height() / scale);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture.image);
    painter.restore();
}

int emojiPicturesMade() {
    return picturesMade.load();
}

} // namespace UiKit
