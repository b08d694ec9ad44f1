/*
 * Turns recorded draw calls into readable text and implements the recording context. Each context
 * method first appends its call to the call list, then applies it to a tracked graphics state,
 * save stack and current path the way a backend would. Calls that put marks on the surface go
 * through recordDrawing, which also snapshots the state at that moment, so tests can check both
 * the call sequence and what each drawing was made with. A snapshot holds the state before that
 * same call changes anything.
 */
#include "geometry/RecordingContext.h"

#include <ostream>
#include <sstream>

namespace Geometry {

namespace {

// Stream helpers private to this file, used only by describe: a point prints as (x, y) and a rect
// as its four coordinates in brackets.
std::ostream& operator<<(std::ostream& out, Point p) {
    return out << '(' << p.x << ", " << p.y << ')';
}
std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << '[' << r.x0 << ", " << r.y0 << ", " << r.x1 << ", " << r.y1 << ']';
}
std::ostream& operator<<(std::ostream& out, const Color& c) {
    return out << c.hexString();
}

const char* name(DrawMode mode) {
    switch (mode) {
    case DrawMode::fill:
        return "fill";
    case DrawMode::stroke:
        return "stroke";
    case DrawMode::fillStroke:
        return "fillStroke";
    }
    // Reached only for a value outside the three enumerators.
    return "?";
}

// Writes the elements in order between braces, for example { M(0, 0) L(1, 0) Z }; arcs show
// centre, radius, start and sweep in radians, ellipses their rect.
void describePath(std::ostream& out, const Path& path) {
    out << '{';
    for (const Path::Element& e : path.elements()) {
        std::visit(
            [&](const auto& el) {
                using T = std::decay_t<decltype(el)>;
                if constexpr (std::is_same_v<T, Path::MoveTo>) {
                    out << " M" << el.to;
                } else if constexpr (std::is_same_v<T, Path::LineTo>) {
                    out << " L" << el.to;
                } else if constexpr (std::is_same_v<T, Path::QuadTo>) {
                    out << " Q" << el.control << el.to;
                } else if constexpr (std::is_same_v<T, Path::CubicTo>) {
                    out << " C" << el.control1 << el.control2 << el.to;
                } else if constexpr (std::is_same_v<T, Path::Arc>) {
                    out << " A" << el.center << " r" << el.radius << " from " << el.startAngle.rad
                        << " by " << el.sweep.rad;
                } else if constexpr (std::is_same_v<T, Path::Ellipse>) {
                    out << " E" << el.rect;
                } else {
                    // Close is the only Element alternative left at this point.
                    out << " Z";
                }
            },
            e);
    }
    out << " }";
}

} // namespace

// Writes one line per call: its name, then its arguments. Every DrawCall alternative has a branch,
// so an alternative added without one would print as an empty string.
std::string describe(const DrawCall& call) {
    std::ostringstream out;
    std::visit(
        [&](const auto& c) {
            using T = std::decay_t<decltype(c)>;
            using namespace Call;
            if constexpr (std::is_same_v<T, SaveGState>) {
                out << "saveGState";
            } else if constexpr (std::is_same_v<T, RestoreGState>) {
                out << "restoreGState";
            } else if constexpr (std::is_same_v<T, SetAlpha>) {
                out << "setAlpha " << c.alpha;
            } else if constexpr (std::is_same_v<T, TranslateBy>) {
                out << "translateBy " << c.dx << ", " << c.dy;
            } else if constexpr (std::is_same_v<T, RotateBy>) {
                out << "rotateBy " << c.angle.rad;
            } else if constexpr (std::is_same_v<T, ScaleBy>) {
                out << "scaleBy " << c.sx << ", " << c.sy;
            } else if constexpr (std::is_same_v<T, SetLineCap>) {
                // Line caps and joins are printed as their underlying integer values.
                out << "setLineCap " << static_cast<int>(c.cap);
            } else if constexpr (std::is_same_v<T, SetLineJoin>) {
                out << "setLineJoin " << static_cast<int>(c.join);
            } else if constexpr (std::is_same_v<T, SetLineWidth>) {
                out << "setLineWidth " << c.width;
            } else if constexpr (std::is_same_v<T, SetLineDash>) {
                out << "setLineDash phase " << c.dash.phase << " lengths";
                for (double l : c.dash.lengths) {
                    out << ' ' << l;
                }
            } else if constexpr (std::is_same_v<T, SetFillColor>) {
                out << "setFillColor " << c.color;
            } else if constexpr (std::is_same_v<T, SetStrokeColor>) {
                out << "setStrokeColor " << c.color;
            } else if constexpr (std::is_same_v<T, BeginPath>) {
                out << "beginPath";
            } else if constexpr (std::is_same_v<T, AddPath>) {
                out << "addPath ";
                describePath(out, c.path);
            } else if constexpr (std::is_same_v<T, AddEllipse>) {
                out << "addEllipse " << c.rect;
            } else if constexpr (std::is_same_v<T, DrawPath>) {
                out << "drawPath " << name(c.mode) << ' ';
                describePath(out, c.path);
            } else if constexpr (std::is_same_v<T, Clip>) {
                out << "clip ";
                describePath(out, c.path);
            } else if constexpr (std::is_same_v<T, ClipToMask>) {
                out << "clipToMask " << c.mask.name << ' ' << c.rect;
            } else if constexpr (std::is_same_v<T, FillRect>) {
                out << "fillRect " << c.rect;
            } else if constexpr (std::is_same_v<T, DrawImage>) {
                out << "drawImage " << c.image.name << ' ' << c.rect;
            } else if constexpr (std::is_same_v<T, SetTextPosition>) {
                out << "setTextPosition " << c.position;
            } else if constexpr (std::is_same_v<T, DrawTextLine>) {
                out << "drawTextLine \"" << c.text << '"';
            } else if constexpr (std::is_same_v<T, DrawGlyphRun>) {
                out << "drawGlyphRun \"" << c.text << "\" run " << c.run << " glyphs "
                    << c.glyphs.first << '+' << c.glyphs.count;
            }
        },
        call);
    return out.str();
}

std::ostream& operator<<(std::ostream& out, const DrawCall& call) {
    return out << describe(call);
}

// Returns everything to a freshly constructed state except the appearance.
void RecordingContext::clear() {
    calls_.clear();
    drawings_.clear();
    state_ = {};
    stack_.clear();
    path_ = {};
    unbalancedRestores_ = 0;
}

void RecordingContext::record(DrawCall call) {
    calls_.push_back(std::move(call));
}

void RecordingContext::recordDrawing(DrawCall call) {
    // Copied rather than moved here, because the same call is moved into drawings_ on the next
    // line.
    calls_.push_back(call);
    drawings_.push_back(Drawing{std::move(call), state_});
}

void RecordingContext::saveGState() {
    record(Call::SaveGState{});
    // Pushes a copy of the state as it is now; restoreGState pops it back.
    stack_.push_back(state_);
}

void RecordingContext::restoreGState() {
    record(Call::RestoreGState{});
    // With nothing saved, the restore is counted and the state is left untouched.
    if (stack_.empty()) {
        ++unbalancedRestores_;
        return;
    }
    state_ = stack_.back();
    stack_.pop_back();
}

void RecordingContext::setAlpha(double alpha) {
    record(Call::SetAlpha{alpha});
    state_.alpha = alpha;
}

void RecordingContext::translateBy(double dx, double dy) {
    record(Call::TranslateBy{dx, dy});
    // Composes with the existing transform instead of replacing it, so successive translate,
    // rotate and scale calls accumulate until a restore.
    state_.transform = state_.transform * Affine::translation(dx, dy);
}

void RecordingContext::rotateBy(Rad angle) {
    record(Call::RotateBy{angle});
    state_.transform = state_.transform * Affine::rotation(angle);
}

void RecordingContext::scaleBy(double sx, double sy) {
    record(Call::ScaleBy{sx, sy});
    state_.transform = state_.transform * Affine::scaling(sx, sy);
}

void RecordingContext::setLineCap(LineCap cap) {
    record(Call::SetLineCap{cap});
    state_.lineCap = cap;
}

void RecordingContext::setLineJoin(LineJoin join) {
    record(Call::SetLineJoin{join});
    state_.lineJoin = join;
}

void RecordingContext::setLineWidth(double width) {
    record(Call::SetLineWidth{width});
    state_.lineWidth = width;
}

void RecordingContext::setLineDash(const LineDash& dash) {
    record(Call::SetLineDash{dash});
    state_.lineDash = dash;
}

void RecordingContext::setFillColor(const Color& color) {
    record(Call::SetFillColor{color});
    state_.fillColor = color;
}

void RecordingContext::setStrokeColor(const Color& color) {
    record(Call::SetStrokeColor{color});
    state_.strokeColor = color;
}

void RecordingContext::beginPath() {
    record(Call::BeginPath{});
    path_ = {};
}

void RecordingContext::addPath(const Path& path) {
    record(Call::AddPath{path});
    path_.addPath(path);
}

void RecordingContext::addEllipse(const Rect& in) {
    record(Call::AddEllipse{in});
    path_.addEllipse(in);
}

void RecordingContext::drawPath(DrawMode mode) {
    // The current path is copied into the call and then discarded, so each drawPath consumes what
    // was built since the last reset.
    recordDrawing(Call::DrawPath{mode, path_});
    path_ = {};
}

void RecordingContext::clip() {
    // Recorded as a plain call, not a drawing, so no state snapshot is kept; like drawPath it
    // consumes the current path.
    record(Call::Clip{path_});
    path_ = {};
    ++state_.clipCount;
}

void RecordingContext::clipToMask(const Image& mask, const Rect& rect) {
    // The snapshot is taken before the increment, so the recorded clipCount does not include this
    // mask.
    recordDrawing(Call::ClipToMask{mask, rect});
    ++state_.clipCount;
}

void RecordingContext::fillRect(const Rect& rect) {
    // Leaves the current path as it is, unlike drawPath.
    recordDrawing(Call::FillRect{rect});
}

void RecordingContext::drawImage(const Image& image, const Rect& rect) {
    recordDrawing(Call::DrawImage{image, rect});
}

void RecordingContext::setTextPosition(Point position) {
    record(Call::SetTextPosition{position});
    state_.textPosition = position;
}

void RecordingContext::drawTextLine(const TextLine& line) {
    // Keeps only the line's characters, so two lines with the same text record equal calls
    // whatever their layout.
    recordDrawing(Call::DrawTextLine{line.text().string()});
}

void RecordingContext::drawGlyphRun(const TextLine& line, std::size_t run, GlyphRange glyphs) {
    recordDrawing(Call::DrawGlyphRun{line.text().string(), run, glyphs});
}

} // namespace Geometry
