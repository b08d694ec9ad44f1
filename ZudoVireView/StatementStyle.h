#pragma once

#include "MathKit/layout/MathFont.h"
#include "ZudoVireView/rules/Theme.h"

#include <QColor>
#include <QFont>
#include <QTextCharFormat>

// The Qt side of the theme: fonts, colours and alignments of its records.
namespace ZudoVireView {

// The system font of the style's size, weight, design and italic trait, one point per unit of
// the item coordinates.
QFont qtFont(const TextStyle& style);
QColor qtColor(const Geometry::DynamicColor& color, Geometry::Appearance appearance);
// Font, colour and strikethrough of a style.
QTextCharFormat charFormat(const TextStyle& style, Geometry::Appearance appearance);
Qt::Alignment qtAlignment(TextAlignment alignment);
MathKit::MathFontType mathKitFont(MathFontType type);

} // namespace ZudoVireView
