#pragma once

#include "geometry/Affine.h"
#include "geometry/GraphicsContext.h"

#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

namespace Geometry {

// Every call of a GraphicsContext as a comparable value.
namespace Call {
#define QUENNET_CALL(Name, ...)                                                                    \
    struct Name {                                                                                  \
        __VA_ARGS__                                                                                \
        friend bool operator==(const Name&, const Name&) = default;                                \
    };
QUENNET_CALL(SaveGState)
QUENNET_CALL(RestoreGState)
QUENNET_CALL(SetAlpha, double alpha = 1;)
QUENNET_CALL(TranslateBy, double dx = 0; double dy = 0;)
QUENNET_CALL(RotateBy, Rad angle;)
QUENNET_CALL(ScaleBy, double sx = 1; double sy = 1;)
QUENNET_CALL(SetLineCap, LineCap cap = LineCap::butt;)
QUENNET_CALL(SetLineJoin, LineJoin join = LineJoin::miter;)
QUENNET_CALL(SetLineWidth, double width = 1;)
QUENNET_CALL(SetLineDash, LineDash dash;)
QUENNET_CALL(SetFillColor, Color color;)
QUENNET_CALL(SetStrokeColor, Color color;)
QUENNET_CALL(BeginPath)
QUENNET_CALL(AddPath, Path path;)
QUENNET_CALL(AddEllipse, Rect rect;)
// path: the current path that was drawn.
QUENNET_CALL(DrawPath, DrawMode mode = DrawMode::fill; Path path;)
QUENNET_CALL(Clip, Path path;)
QUENNET_CALL(ClipToMask, Image mask; Rect rect;)
QUENNET_CALL(FillRect, Rect rect;)
QUENNET_CALL(DrawImage, Image image; Rect rect;)
QUENNET_CALL(SetTextPosition, Point position;)
// text: the line's characters.
QUENNET_CALL(DrawTextLine, std::string text;)
QUENNET_CALL(DrawGlyphRun, std::string text; std::size_t run = 0; GlyphRange glyphs;)
#undef QUENNET_CALL
} // namespace Call

using DrawCall =
    std::variant<Call::SaveGState, Call::RestoreGState, Call::SetAlpha, Call::TranslateBy,
                 Call::RotateBy, Call::ScaleBy, Call::SetLineCap, Call::SetLineJoin,
                 Call::SetLineWidth, Call::SetLineDash, Call::SetFillColor, Call::SetStrokeColor,
                 Call::BeginPath, Call::AddPath, Call::AddEllipse, Call::DrawPath, Call::Clip,
                 Call::ClipToMask, Call::FillRect, Call::DrawImage, Call::SetTextPosition,
                 Call::DrawTextLine, Call::DrawGlyphRun>;

std::string describe(const DrawCall& call);
std::ostream& operator<<(std::ostream& out, const DrawCall& call);

// What the context would draw with at a moment: the transform maps user space to the device.
struct GraphicsState {
    Affine transform;
    double alpha = 1;
    Color fillColor = Color::black;
    Color strokeColor = Color::black;
    double lineWidth = 1;
    LineCap lineCap = LineCap::butt;
    LineJoin lineJoin = LineJoin::miter;
    LineDash lineDash;
    Point textPosition;
    int clipCount = 0; // clips applied since the start
};

// A drawing call that puts something on the surface, with the state it was made in.
struct Drawing {
    DrawCall call;
    GraphicsState state;
};

// A context for tests: records every call and keeps the graphics state as a backend would.
class RecordingContext final : public GraphicsContext {
public:
    explicit RecordingContext(Appearance appearance = Appearance::light)
        : appearance_(appearance) {}

    const std::vector<DrawCall>& calls() const { return calls_; }
    // drawPath, fillRect, drawImage, clipToMask, drawTextLine and drawGlyphRun with their state.
    const std::vector<Drawing>& drawings() const { return drawings_; }
    const GraphicsState& state() const { return state_; }
    std::size_t saveDepth() const { return stack_.size(); }
    // restoreGState without a matching save (ignored, as backends do).
    int unbalancedRestores() const { return unbalancedRestores_; }
    const Path& currentPath() const { return path_; }
    void clear();

    // The calls of one kind, in order.
    template <class C> std::vector<C> callsOf() const {
        std::vector<C> out;
        for (const auto& call : calls_) {
            if (const auto* c = std::get_if<C>(&call)) {
                out.push_back(*c);
            }
        }
        return out;
    }

    Appearance appearance() const override { return appearance_; }
    void saveGState() override;
    void restoreGState() override;
    void setAlpha(double alpha) override;
    void translateBy(double dx, double dy) override;
    void rotateBy(Rad angle) override;
    void scaleBy(double sx, double sy) override;
    void setLineCap(LineCap cap) override;
    void setLineJoin(LineJoin join) override;
    void setLineWidth(double width) override;
    void setLineDash(const LineDash& dash) override;
    void setFillColor(const Color& color) override;
    void setStrokeColor(const Color& color) override;
    void beginPath() override;
    void addPath(const Path& path) override;
    void addEllipse(const Rect& in) override;
    void drawPath(DrawMode mode) override;
    void clip() override;
    void clipToMask(const Image& mask, const Rect& rect) override;
    void fillRect(const Rect& rect) override;
    void drawImage(const Image& image, const Rect& rect) override;
    void setTextPosition(Point position) override;
    void drawTextLine(const TextLine& line) override;
    void drawGlyphRun(const TextLine& line, std::size_t run, GlyphRange glyphs) override;

private:
    void record(DrawCall call);
    void recordDrawing(DrawCall call);

    Appearance appearance_;
    std::vector<DrawCall> calls_;
    std::vector<Drawing> drawings_;
    GraphicsState state_;
    std::vector<GraphicsState> stack_;
    Path path_;
    int unbalancedRestores_ = 0;
};

} // namespace Geometry
