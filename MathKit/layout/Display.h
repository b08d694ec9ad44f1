#pragma once

#include "MathKit/IndexPath.h"
#include "MathKit/layout/MathFont.h"
#include "MathKit/MathList.h"
#include "geometry/Color.h"
#include "geometry/GraphicsContext.h"
#include "geometry/Point.h"
#include "geometry/Rect.h"
#include "geometry/TextLayout.h"
#include "geometry/Vec.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace MathKit {

// Where a caret stands: the point on the baseline of the list it is in, and how far a caret
// reaches above and below it there.
struct CaretPosition {
    Geometry::Point point;
    double ascent = 0;
    double descent = 0;
};

// One node of a typeset formula. Coordinates are points with y up; a display's `position` is
// the start of its baseline in its parent's coordinates, and its box reaches `ascent` above
// and `descent` below that baseline and `width` to the right.
class Display {
public:
    Display() = default;
    virtual ~Display() = default;
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    Geometry::Point position;
    double width = 0;
    double ascent = 0;
    double descent = 0;

    // The box in the parent's coordinates.
    Geometry::Rect bounds() const {
        return {position.x, position.y - descent, position.x + width, position.y + ascent};
    }
    // What the display draws, in the parent's coordinates; Rect::null when it draws nothing.
    // Glyphs may reach past the box (a slanted f, an integral sign), so pictures of a formula
    // are sized by its ink as well as its box.
    virtual Geometry::Rect inkBounds() const = 0;
    // Draws with the parent's origin at `origin` in the context's coordinates.
    virtual void draw(Geometry::GraphicsContext& context, Geometry::Point origin) const = 0;
};

// Glyphs of the math font, filled with one colour. Its ascent and descent are those of the
// glyphs' ink, which for an accent lies wholly above the baseline.
class GlyphRunDisplay final : public Display {
public:
    struct PlacedGlyph {
        GlyphId glyph = 0;
        Geometry::Point origin; // relative to the display's position
    };

    GlyphRunDisplay(MathFont font, Geometry::DynamicColor color)
        : font(std::move(font)), color(color) {}

    MathFont font;
    Geometry::DynamicColor color;
    std::vector<PlacedGlyph> glyphs;
    // What the glyphs show (UTF-8), for descriptions.
    std::string text;

    Geometry::Rect inkBounds() const override;
    void draw(Geometry::GraphicsContext& context, Geometry::Point origin) const override;
};

// Characters the math font does not have, laid out by the text layout in a text font.
class TextLineDisplay final : public Display {
public:
    explicit TextLineDisplay(std::shared_ptr<const Geometry::TextLine> line)
        : line(std::move(line)) {}

    std::shared_ptr<const Geometry::TextLine> line;

    Geometry::Rect inkBounds() const override;
    void draw(Geometry::GraphicsContext& context, Geometry::Point origin) const override;
};

// A filled rectangle: fraction bars, radical overbars, under- and overlines. It fills its box.
class RuleDisplay final : public Display {
public:
    explicit RuleDisplay(Geometry::DynamicColor color) : color(color) {}

    Geometry::DynamicColor color;

    Geometry::Rect inkBounds() const override;
    void draw(Geometry::GraphicsContext& context, Geometry::Point origin) const override;
};

class ListDisplay;

// A nested list of an atom, laid out as a child of the list that holds the atom.
struct SubListDisplay {
    SubListKind kind = SubListKind::numerator;
    const ListDisplay* display = nullptr;
};

// Where one atom of a list sits, for carets and taps: its box runs from x0 to x1; the part from
// x0 to nucleusEnd is the atom itself, where a tap means before or after it, and the rest
// belongs to its scripts.
struct AtomSlot {
    double x0 = 0;
    double x1 = 0;
    double nucleusEnd = 0;
    std::vector<SubListDisplay> subLists;

    const ListDisplay* subList(SubListKind kind) const;
};

// A laid-out math list: its children are glyph runs, text lines, rules and the displays of the
// atoms' nested lists. `atoms` has one slot per atom of the list, so the list's index paths map
// onto it.
class ListDisplay final : public Display {
public:
    std::vector<std::unique_ptr<Display>> children;
    std::vector<AtomSlot> atoms;
    MathStyle style = MathStyle::display;
    double fontSize = 0;
    // The reach of a caret in this list.
    double caretAscent = 0;
    double caretDescent = 0;
    // The text colour the list was set in.
    Geometry::DynamicColor textColor;
    // Not empty for the rendering of LaTeX that did not build: the builder's reason.
    std::string error;

    Geometry::Rect inkBounds() const override;
    void draw(Geometry::GraphicsContext& context, Geometry::Point origin) const override;
    // Draws with this list's baseline start at the context's origin.
    void draw(Geometry::GraphicsContext& context) const { draw(context, -position); }

    // In this list's coordinates (its own position left out). Absent when the index does not
    // name a place of the list.
    std::optional<CaretPosition> caretPosition(const IndexPath& path) const;
    // The caret place nearest to a point in this list's coordinates.
    IndexPath closestIndex(Geometry::Point point) const;

private:
    std::optional<CaretPosition> caretPosition(const IndexPath& path, std::size_t step) const;
    void closestIndex(Geometry::Point point, IndexPath& path) const;
};

// The display shown in place of a formula that cannot be set (LaTeX that does not build, a font
// that cannot be loaded): the message on one line in red, with `error` holding it.
std::shared_ptr<ListDisplay> errorDisplay(std::string message, double fontSize,
                                          const Geometry::TextLayout& textLayout);

} // namespace MathKit
