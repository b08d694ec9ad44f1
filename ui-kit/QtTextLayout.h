#pragma once

#include "geometry/TextLayout.h"

#include <QFont>
#include <QGlyphRun>
#include <QPainterPath>

#include <cstddef>
#include <memory>
#include <vector>

namespace UiKit {

// The font Qt uses for a text font: the system font for an empty family (its fixed-pitch
// design when monospaced), sized so that one point of the font is one unit of the coordinates
// it is laid out in.
QFont qtFont(const Geometry::Font& font);

// A line laid out by Qt. Glyph runs come from Qt's shaping, font fallback included, so
// characters the requested font lacks (emoji, other scripts) are drawn from a font that has
// them.
class QtTextLine final : public Geometry::TextLine {
public:
    struct Run {
        QGlyphRun glyphs; // positions with y down, baseline at y = 0
        std::size_t span = 0;
    };

    explicit QtTextLine(Geometry::AttributedText text);

    const Geometry::AttributedText& text() const override { return text_; }
    Geometry::Rect glyphPathBounds() const override { return bounds_; }
    double width() const override { return width_; }
    double ascent() const override { return ascent_; }
    double descent() const override { return descent_; }
    std::size_t runCount() const override { return runs_.size(); }
    std::size_t glyphCount(std::size_t run) const override;
    Geometry::Path glyphPath(std::size_t run, std::size_t glyph) const override;

    const std::vector<Run>& runs() const { return runs_; }

private:
    Geometry::AttributedText text_;
    std::vector<Run> runs_;
    Geometry::Rect bounds_ = Geometry::Rect::zero;
    double width_ = 0;
    double ascent_ = 0;
    double descent_ = 0;
};

// The text layout service over Qt's text engine. Needs a QGuiApplication; use it on the GUI
// thread.
class QtTextLayout final : public Geometry::TextLayout {
public:
    std::shared_ptr<const Geometry::TextLine>
    typeset(const Geometry::AttributedText& text) const override;

    // One instance is enough for the whole application.
    static std::shared_ptr<const QtTextLayout> shared();
};

// Outline conversions; Geometry paths have y up, Qt's y down, and neither is flipped here.
QPainterPath toQPainterPath(const Geometry::Path& path);
Geometry::Path toPath(const QPainterPath& path);

} // namespace UiKit
