#pragma once

#include "TessaryKit/Ionicons.h"
#include "geometry/Color.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <optional>

namespace TessaryKit {

// The family name of the bundled ionicons font. The font is registered on the first call, not
// at start-up; a font missing from the resources stops the program.
QString ioniconsFontFamily();

// The glyph's single character in the icon font at `size` pixels, in `color`, on a transparent
// image of the character's advance by the font's line height (in pixels at
// `devicePixelRatio`, which the image carries). `none`, a size or ratio that is not positive
// give a null image.
QImage glyphImage(const QColor& color, Ionicons glyph, qreal size, qreal devicePixelRatio = 1);

// The same in `light` for the light appearance and in `dark` (or `light` when there is none) for
// the dark one, as `current` asks.
QImage glyphImage(const QColor& light, std::optional<QColor> dark, Ionicons glyph, qreal size,
                  Geometry::Appearance current, qreal devicePixelRatio = 1);

} // namespace TessaryKit
