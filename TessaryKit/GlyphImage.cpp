/*
 * Renders one icon-font glyph as a transparent premultiplied ARGB image. ioniconsFontFamily adds
 * the bundled font from the resources on its first call and caches the family name. glyphImage
 * builds a font of that family whose point size is its pixel size, and measures the character on a
 * 1×1 probe image with the same resolution. It then sizes a canvas to the advance by the line
 * height, scaled by the device pixel ratio, and paints the character on the baseline. The
 * appearance overload only picks the colour and delegates.
 */
#include "TessaryKit/GlyphImage.h"

#include "foundation/Fatal.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include <cmath>

namespace TessaryKit {

namespace {

// 72 dots per inch: a font's point size is then its pixel size, and sizes keep their fractions
// (QFont only takes whole pixel sizes).
constexpr int pointPerPixelDotsPerMeter = 2835;

// The probe and the canvas get the same resolution, so the metrics taken on the probe match what
// the painter draws.
QImage pointSizedImage(QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(pointPerPixelDotsPerMeter);
    image.setDotsPerMeterY(pointPerPixelDotsPerMeter);
    return image;
}

QFont ioniconsFont(qreal size) {
    QFont font(ioniconsFontFamily());
    font.setPointSizeF(size);
    // A private-use character the font lacks must not come from some other font.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace

QString ioniconsFontFamily() {
    // The lambda runs once, on the first call; a failed add (id < 0) is treated like an empty
    // family list, so it stops the program instead of reaching first().
    static const QString family = [] {
        const int id =
            QFontDatabase::addApplicationFont(QStringLiteral(":/TessaryKit/ionicons.ttf"));
        const QStringList families =
            id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty())
            Common::fatal("The icon font ionicons.ttf is missing from the resources");
        return families.first();
    }();
    return family;
}

QImage glyphImage(const QColor& color, Ionicons glyph, qreal size, qreal devicePixelRatio) {
    // The negated comparisons also reject NaN, since NaN > 0 is false; isfinite rejects the
    // infinities.
    if (glyph == Ionicons::none || !(size > 0) || !(devicePixelRatio > 0) || !std::isfinite(size) ||
        !std::isfinite(devicePixelRatio))
        return {};
    const QFont font = ioniconsFont(size);
    const QString text(QChar(codePoint(glyph)));

    QImage probe = pointSizedImage(QSize(1, 1));
    const QFontMetricsF metrics(font, &probe);
    // Example: an advance of 20.3 and a height of 23.6 at ratio 2 give ceil(40.6) by ceil(47.2),
    // so 41 by 48 pixels, with none of the glyph clipped.
    const QSize pixels(int(std::ceil(metrics.horizontalAdvance(text) * devicePixelRatio)),
                       int(std::ceil(metrics.height() * devicePixelRatio)));
    // A glyph with no advance gives width 0 and a null image.
    if (pixels.isEmpty())
        return {};

    QImage image = pointSizedImage(pixels);
    // With the ratio set, the painter works in device-independent units, so the font size and the
    // ascent apply unscaled.
    image.setDevicePixelRatio(devicePixelRatio);
    // The new buffer is not initialised; without the fill, pixels around the glyph would hold
    // garbage.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(color);
    // drawText takes the baseline, so the ascent puts the top of the line at the image's top.
    painter.drawText(QPointF(0, metrics.ascent()), text);
    return image;
}

QImage glyphImage(const QColor& light, std::optional<QColor> dark, Ionicons glyph, qreal size,
                  Geometry::Appearance current, qreal devicePixelRatio) {
    const QColor& color = current == Geometry::Appearance::dark ? dark.value_or(light) : light;
    return glyphImage(color, glyph, size, devicePixelRatio);
}

} // namespace TessaryKit
