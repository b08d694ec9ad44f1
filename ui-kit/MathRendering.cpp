/*
 * Connects the MathKit typesetter to Qt painting. mathTypesetter hands out typesetters from a
 * process-wide cache keyed by font type and size, guarded by a mutex so any thread may ask.
 * drawMathDisplay maps a display's y-up coordinates onto a y-down QPainter through
 * QPainterContext. renderLatex chains the two into a standalone image, and colours pass through
 * mathTextColor.
 */
#include "ui-kit/MathRendering.h"

#include "ui-kit/QPainterContext.h"
#include "ui-kit/QtTextLayout.h"

#include <QPainter>

#include <cmath>
#include <map>
#include <mutex>
#include <utility>

namespace UiKit {

std::optional<MathKit::MathFontType> mathFontType(const QString& name) {
    return MathKit::mathFontTypeNamed(name.toStdString());
}

std::shared_ptr<const MathKit::Typesetter> mathTypesetter(MathKit::MathFontType type, double size,
                                                          QString* error) {
    // The negated comparison rejects NaN and non-positive sizes, and isfinite rejects infinities;
    // nothing is cached for them.
    if (!(size > 0) || !std::isfinite(size)) {
        if (error)
            *error = QStringLiteral("The font size must be a positive number.");
        return nullptr;
    }
    static std::mutex mutex;
    static std::map<std::pair<MathKit::MathFontType, double>,
                    std::shared_ptr<const MathKit::Typesetter>>
        cache;
    const std::lock_guard lock(mutex);
    // Sizes are compared exactly, so 20 and 20.0001 are separate entries.
    if (auto found = cache.find({type, size}); found != cache.end())
        return found->second;
    std::string reason;
    const auto font = MathKit::MathFont::load(type, size, std::nullopt, &reason);
    // A failed load is not cached, so the next request tries again.
    if (!font) {
        if (error)
            *error = QString::fromStdString(reason);
        return nullptr;
    }
    // Sizes come from bindings and animations; a bounded cache keeps their number in check.
    if (cache.size() >= 64)
        cache.clear();
    // Every cached typesetter lays out text through the one shared QtTextLayout.
    auto typesetter = std::make_shared<const MathKit::Typesetter>(*font, QtTextLayout::shared());
    cache.emplace(std::pair{type, size}, typesetter);
    return typesetter;
}

std::shared_ptr<const MathKit::ListDisplay> mathErrorDisplay(const QString& message, double size) {
    // Unlike mathTypesetter, a bad size does not fail here; it falls back to 20 so the message
    // still shows.
    return MathKit::errorDisplay(message.toStdString(), size > 0 && std::isfinite(size) ? size : 20,
                                 *QtTextLayout::shared());
}

Geometry::DynamicColor mathTextColor(const QColor& color) {
    if (!color.isValid())
        return MathKit::Typesetter::defaultTextColor();
    return Geometry::DynamicColor(fromQColor(color));
}

void drawMathDisplay(QPainter& painter, const MathKit::Display& display, QPointF baseline,
                     Geometry::Appearance appearance) {
    painter.save();
    painter.translate(baseline);
    // Translate, then flip: the display's y-up origin sits at the baseline and its ascent draws
    // upwards on the y-down device.
    painter.scale(1, -1);
    {
        // The context's block ends before painter.restore, so its own save and restore nest inside
        // the translate and flip.
        QPainterContext context(painter, appearance);
        // The display draws at its own position: put its baseline start at the origin.
        display.draw(context, Geometry::Point{-display.position.x, -display.position.y});
    }
    painter.restore();
}

QImage renderLatex(const QString& latex, const MathImageOptions& options, QString* error) {
    const auto typesetter = mathTypesetter(options.font, options.size, error);
    if (!typesetter)
        return {};
    const auto display =
        typesetter->typesetLatex(latex.toStdString(), options.style, mathTextColor(options.color));
    // A negative margin counts as zero, and a scale not greater than zero counts as 1.
    const double margin = std::max(0.0, options.margin);
    const double scale = options.scale > 0 ? options.scale : 1;
    const double width = display->width + 2 * margin;
    // Example: display 40 wide, ascent 14, descent 6, margin 4, scale 2 gives 48 by 28 points, an
    // image of 96 by 56 pixels.
    const double height = display->ascent + display->descent + 2 * margin;
    QImage image(std::max(1, int(std::ceil(width * scale))),
                 std::max(1, int(std::ceil(height * scale))), QImage::Format_ARGB32_Premultiplied);
    image.fill(options.background.isValid() ? options.background : QColor(Qt::transparent));
    QPainter painter(&image);
    painter.scale(scale, scale);
    // The baseline lies one margin plus the ascent below the top, so the ink box sits inside the
    // margins.
    drawMathDisplay(painter, *display, QPointF(margin, margin + display->ascent),
                    options.appearance);
    painter.end();
    return image;
}

} // namespace UiKit
