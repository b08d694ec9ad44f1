#pragma once

#include <QPainter>
#include <QPointF>

#include <functional>

namespace Worksheet {

// Runs `draw` with a painter whose every stroke, fill, image and glyph goes on to `target`
// (offset by `at`), except runs of colour glyphs (emoji), which go as pictures: a PDF keeps a
// font's outlines, and colour emoji fonts have none, so their glyphs would print blank. Each
// distinct run becomes one picture, drawn again wherever it repeats. Clipping inside `draw`
// is not passed on (text and formulas do not clip).
void paintWithColorGlyphs(QPainter& target, QPointF at,
                          const std::function<void(QPainter&)>& draw);

} // namespace Worksheet
