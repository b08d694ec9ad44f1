/*
 * Maps trophy levels to fixed colours, directly for C++ and for QML through a singleton that first
 * parses the level's text form.
 */
#include "TrophyColors.h"

#include "QPainterContext.h"
#include "foundation/Fatal.h"
#include "geometry/Color.h"

#include <string_view>

namespace UiKit {

namespace {

QColor hexColor(std::string_view hex) {
    const auto color = Geometry::Color::fromHex(hex);
    // The inputs are fixed literals, so this fires only if one of them is mistyped.
    if (!color)
        Common::fatal("Trophy colour is not a hexadecimal colour");
    return toQColor(*color);
}

} // namespace

std::optional<QColor> trophyColor(Common::Level level) {
    switch (level) {
    case Common::Level::none:
        return std::nullopt;
    case Common::Level::bronze:
        return hexColor("#cd7f32");
    case Common::Level::silver:
        return hexColor("#C0C0C0");
    case Common::Level::gold:
        return hexColor("#F2C61D");
    case Common::Level::platinum:
    // Platinum and completed share one colour.
    case Common::Level::completed:
        return hexColor("#7D8695");
    }
    // Reached only for a value outside the listed enumerators.
    return std::nullopt;
}

TrophyColors::TrophyColors(QObject* parent) : QObject(parent) {}

QColor TrophyColors::color(const QString& levelText) const {
    // The view below points into this buffer, so it is kept in a named local.
    const QByteArray utf8 = levelText.toUtf8();
    const auto level =
        Common::parseLevel(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    // Both unparsable text and the level none give an invalid QColor, which QML can test with its
    // validity check.
    return level ? trophyColor(*level).value_or(QColor()) : QColor();
}

} // namespace UiKit
