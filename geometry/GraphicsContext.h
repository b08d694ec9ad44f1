#pragma once

#include "geometry/Color.h"
#include "geometry/Image.h"
#include "geometry/LineStyle.h"
#include "geometry/Path.h"
#include "geometry/Point.h"
#include "geometry/Rad.h"
#include "geometry/Rect.h"
#include "geometry/TextLayout.h"

#include <cstddef>

namespace Geometry {

struct GlyphRange {
    std::size_t first = 0;
    std::size_t count = 0; // 0: to the end of the run
    friend bool operator==(const GlyphRange&, const GlyphRange&) = default;
};

// The drawing backend: exactly what the renderer and the typesetter draw with. The state saved
// and restored holds the transform, alpha, colours, line style, text position and clip. A path
// is collected with beginPath / addPath / addEllipse and consumed by drawPath or clip.
class GraphicsContext {
public:
    virtual ~GraphicsContext() = default;

    // The appearance the context draws in; dynamic colours are resolved with it.
    virtual Appearance appearance() const = 0;

    virtual void saveGState() = 0;
    virtual void restoreGState() = 0;
    // Global alpha multiplied into everything drawn.
    virtual void setAlpha(double alpha) = 0;

    virtual void translateBy(double dx, double dy) = 0;
    virtual void rotateBy(Rad angle) = 0;
    virtual void scaleBy(double sx, double sy) = 0;

    virtual void setLineCap(LineCap cap) = 0;
    virtual void setLineJoin(LineJoin join) = 0;
    virtual void setLineWidth(double width) = 0;
    // No lengths: solid.
    virtual void setLineDash(const LineDash& dash) = 0;
    virtual void setFillColor(const Color& color) = 0;
    virtual void setStrokeColor(const Color& color) = 0;

    virtual void beginPath() = 0;
    virtual void addPath(const Path& path) = 0;
    virtual void addEllipse(const Rect& in) = 0;
    // Fills (non-zero winding) and/or strokes the current path, then clears it.
    virtual void drawPath(DrawMode mode) = 0;
    // Intersects the clip with the current path, then clears it.
    virtual void clip() = 0;
    // Intersects the clip with the image's coverage drawn into the rectangle.
    virtual void clipToMask(const Image& mask, const Rect& rect) = 0;
    virtual void fillRect(const Rect& rect) = 0;
    virtual void drawImage(const Image& image, const Rect& rect) = 0;

    // Where the next text drawing puts the start of the baseline, in the current transform.
    virtual void setTextPosition(Point position) = 0;
    virtual void drawTextLine(const TextLine& line) = 0;
    virtual void drawGlyphRun(const TextLine& line, std::size_t run, GlyphRange glyphs) = 0;
};

} // namespace Geometry
