#pragma once

#include "MathKit/layout/Display.h"
#include "MathKit/layout/MathFont.h"
#include "MathKit/layout/Typesetter.h"
#include "geometry/Color.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>

#include <memory>
#include <optional>

class QPainter;

namespace UiKit {

// "xits", "termes" or "latinModern"; absent for anything else.
std::optional<MathKit::MathFontType> mathFontType(const QString& name);

// A typesetter for the font type at the size, over Qt's text layout. Typesetters are kept per
// font and size, as labels ask for the same few again and again. Absent, with `*error` set,
// when the font cannot be loaded or the size is not a positive number.
std::shared_ptr<const MathKit::Typesetter> mathTypesetter(MathKit::MathFontType type, double size,
                                                          QString* error = nullptr);

// A message set in red by the text layout, in place of a formula that cannot be typeset.
std::shared_ptr<const MathKit::ListDisplay> mathErrorDisplay(const QString& message, double size);

// A text colour of the typesetter: the label colour for an invalid QColor, else the colour.
Geometry::DynamicColor mathTextColor(const QColor& color);

// Draws a display with the start of its baseline at `baseline` in the painter's coordinates
// (y down, as Qt items paint).
void drawMathDisplay(QPainter& painter, const MathKit::Display& display, QPointF baseline,
                     Geometry::Appearance appearance);

struct MathImageOptions {
    MathKit::MathFontType font = MathKit::MathFontType::latinModern;
    double size = 20;
    MathKit::MathStyle style = MathKit::MathStyle::display;
    QColor color;      // invalid: the label colour
    QColor background; // invalid: transparent
    double margin = 4; // points around the display
    double scale = 2;  // pixels per point
    Geometry::Appearance appearance = Geometry::Appearance::light;
};

// The LaTeX typeset and drawn into an image of the display's size plus the margins. LaTeX that
// does not build comes out as its error rendering; a font that cannot be loaded gives a null
// image and `*error`.
QImage renderLatex(const QString& latex, const MathImageOptions& options, QString* error = nullptr);

} // namespace UiKit
