#pragma once

#include "MathKit/MathListBuilder.h"
#include "MathKit/layout/Typesetter.h"
#include "geometry/FakeTextLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace MathKit::testing {

inline constexpr double fontSize = 20;
// Layout arithmetic is exact up to rounding.
inline constexpr double eps = 1e-9;

inline MathFont mathFont(MathFontType type = MathFontType::xits) {
    std::string error;
    auto font = MathFont::load(type, fontSize, {}, &error);
    if (!font) {
        ADD_FAILURE() << error;
        std::abort();
    }
    return *font;
}

inline Typesetter typesetter(MathFontType type = MathFontType::xits) {
    return Typesetter(mathFont(type), std::make_shared<Geometry::FakeTextLayout>());
}

// Lays LaTeX out; the LaTeX must build.
inline std::shared_ptr<const ListDisplay> layout(std::string_view latex,
                                                 MathStyle style = MathStyle::display,
                                                 MathFontType type = MathFontType::xits) {
    auto display = typesetter(type).typesetLatex(latex, style);
    EXPECT_TRUE(display->error.empty()) << latex << ": " << display->error;
    return display;
}

// A display of the tree and the start of its baseline in the root's coordinates.
struct Placed {
    const Display* display = nullptr;
    Geometry::Point origin;
};

inline void flatten(const ListDisplay& list, Geometry::Point origin, std::vector<Placed>& out) {
    for (const auto& child : list.children) {
        const Geometry::Point at = origin + child->position.toVec();
        out.push_back({child.get(), at});
        if (auto* nested = dynamic_cast<const ListDisplay*>(child.get()))
            flatten(*nested, at, out);
    }
}

inline std::vector<Placed> flatten(const ListDisplay& root) {
    std::vector<Placed> out;
    flatten(root, Geometry::Point{}, out);
    return out;
}

template <class D> std::vector<std::pair<const D*, Geometry::Point>> all(const ListDisplay& root) {
    std::vector<std::pair<const D*, Geometry::Point>> out;
    for (const Placed& placed : flatten(root))
        if (auto* d = dynamic_cast<const D*>(placed.display))
            out.emplace_back(d, placed.origin);
    return out;
}

// The glyph run showing `text`, and where it stands; fails the test when there is none.
inline std::pair<const GlyphRunDisplay*, Geometry::Point>
run(const ListDisplay& root, std::string_view text, std::size_t nth = 0) {
    for (const auto& [r, at] : all<GlyphRunDisplay>(root))
        if (r->text == text && nth-- == 0)
            return {r, at};
    ADD_FAILURE() << "no glyph run showing " << text;
    static const GlyphRunDisplay none(mathFont(), Geometry::Color::black);
    return {&none, {}};
}

// The ink of a run's glyphs in the root's coordinates.
inline Geometry::Rect ink(const GlyphRunDisplay& r, Geometry::Point at) {
    Geometry::Rect box = Geometry::Rect::null;
    for (const auto& g : r.glyphs)
        box = box.unionWith(r.font.bounds(g.glyph).offset(at.toVec() + g.origin.toVec()));
    return box;
}

// A list's box in the root's coordinates, given where its parent's baseline starts.
inline Geometry::Rect box(const ListDisplay& list, Geometry::Point parentOrigin = {}) {
    return list.bounds().offset(parentOrigin.toVec());
}

inline double scriptSize(const MathFont& font) {
    return font.size() * font.constant(MathConstant::scriptPercentScaleDown) / 100;
}
inline double scriptScriptSize(const MathFont& font) {
    return font.size() * font.constant(MathConstant::scriptScriptPercentScaleDown) / 100;
}

inline const std::vector<MathFontType> allFonts{MathFontType::xits, MathFontType::termes,
                                                MathFontType::latinModern};

} // namespace MathKit::testing
