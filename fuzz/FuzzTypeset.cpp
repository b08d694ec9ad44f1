// Any bytes as LaTeX: the typesetter lays out what builds and renders an error for the rest,
// never crashes, keeps every coordinate finite, draws with balanced state, and every place a tap
// finds has a caret. The first byte picks the font and the style.
#include "MathKit/layout/Typesetter.h"
#include "geometry/FakeTextLayout.h"
#include "geometry/GraphicsContext.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

// Keeps count of saves and checks what is drawn; cheaper than recording every call.
class CheckingContext final : public Geometry::GraphicsContext {
public:
    // Saves add one and restores take one away, so after drawing the count must be back at zero
    // (checked after the draw call below).
    int depth = 0;
    Geometry::Appearance appearance() const override { return Geometry::Appearance::light; }
    void saveGState() override { ++depth; }
    void restoreGState() override { --depth; }
    void setAlpha(double) override {}
    void translateBy(double, double) override {}
    void rotateBy(Geometry::Rad) override {}
    void scaleBy(double, double) override {}
    void setLineCap(Geometry::LineCap) override {}
    void setLineJoin(Geometry::LineJoin) override {}
    void setLineWidth(double) override {}
    void setLineDash(const Geometry::LineDash&) override {}
    void setFillColor(const Geometry::Color&) override {}
    void setStrokeColor(const Geometry::Color&) override {}
    void beginPath() override {}
    void addPath(const Geometry::Path& path) override {
        // An empty path is skipped; a path without a current point falls back to the origin, which
        // always passes.
        if (!path.isEmpty() && !path.currentPoint().value_or(Geometry::Point{}).isFinite())
            __builtin_trap();
    }
    void addEllipse(const Geometry::Rect&) override {}
    void drawPath(Geometry::DrawMode) override {}
    void clip() override {}
    void clipToMask(const Geometry::Image&, const Geometry::Rect&) override {}
    void fillRect(const Geometry::Rect& rect) override {
        // Both the origin and the far corner (x1, y1) must be finite.
        if (!rect.origin().isFinite() || !std::isfinite(rect.x1) || !std::isfinite(rect.y1))
            __builtin_trap();
    }
    void drawImage(const Geometry::Image&, const Geometry::Rect&) override {}
    void setTextPosition(Geometry::Point position) override {
        if (!position.isFinite())
            __builtin_trap();
    }
    void drawTextLine(const Geometry::TextLine&) override {}
    void drawGlyphRun(const Geometry::TextLine&, std::size_t, Geometry::GlyphRange) override {}
};

bool finite(const MathKit::Display& d) {
    return d.position.isFinite() && std::isfinite(d.width) && std::isfinite(d.ascent) &&
           std::isfinite(d.descent);
}

// Walks the display tree depth first; only children that are themselves list displays are
// descended into, and any other kind is checked for finite position and size only.
void check(const MathKit::ListDisplay& list) {
    if (!finite(list))
        __builtin_trap();
    for (const auto& child : list.children) {
        if (!finite(*child))
            __builtin_trap();
        if (auto* nested = dynamic_cast<const MathKit::ListDisplay*>(child.get()))
            check(*nested);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built once and shared by every run, since loading fonts is slow; a font that fails to load
    // leaves its slot empty.
    static const std::array<std::optional<MathKit::Typesetter>, 3> setters = [] {
        std::array<std::optional<MathKit::Typesetter>, 3> result;
        const MathKit::MathFontType types[] = {MathKit::MathFontType::xits,
                                               MathKit::MathFontType::termes,
                                               MathKit::MathFontType::latinModern};
        for (std::size_t i = 0; i < 3; ++i)
            if (auto font = MathKit::MathFont::load(types[i], 17))
                result[i].emplace(*font, std::make_shared<Geometry::FakeTextLayout>());
        return result;
    }();
    if (size == 0)
        return 0;
    // The first byte picks both settings: modulo 3 picks the font, and the quotient's parity picks
    // the style. For byte 7, 7 % 3 = 1 picks termes, and 7 / 3 = 2 is even, so the style is
    // display.
    const auto& setter = setters[data[0] % 3];
    if (!setter)
        return 0;
    const auto style = (data[0] / 3) % 2 ? MathKit::MathStyle::text : MathKit::MathStyle::display;
    std::string_view latex(reinterpret_cast<const char*>(data + 1), size - 1);

    auto display = setter->typesetLatex(latex, style);
    // A display that reports an error must carry no atoms.
    if (!display->error.empty() && !display->atoms.empty())
        __builtin_trap();
    check(*display);

    CheckingContext context;
    display->draw(context);
    if (context.depth != 0)
        __builtin_trap();

    // Taps cover a grid of 5 x positions by 4 heights, reaching 10 units past each side. With
    // width 30, x1 = 40 and the span is 50, so fx 0.2 gives x = 0.
    const double x0 = -10;
    const double x1 = display->width + 10;
    for (double fx : {0.0, 0.2, 0.5, 0.8, 1.0})
        for (double y : {-display->descent, 0.0, display->ascent / 2, display->ascent}) {
            const MathKit::IndexPath path = display->closestIndex({x0 + fx * (x1 - x0), y});
            // Every index a tap returns must have a caret with a finite point.
            auto caret = display->caretPosition(path);
            if (!caret || !caret->point.isFinite())
                __builtin_trap();
        }
    return 0;
}
