#pragma once

#include "geometry/Color.h"
#include "geometry/Path.h"
#include "geometry/Rect.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Geometry {

enum class FontWeight { ultraLight, thin, light, regular, medium, semibold, bold, heavy, black };

struct Font {
    std::string family; // empty: the system font
    double size = 17;
    FontWeight weight = FontWeight::regular;
    bool italic = false;
    bool monospaced = false; // the system font's fixed-pitch design
    friend bool operator==(const Font&, const Font&) = default;
};

struct TextAttributes {
    Font font;
    // The label colour, spelled out: with a function call here GCC 12 at -O3 warns falsely
    // (maybe-uninitialized) wherever a default-made record is copied.
    DynamicColor color{Color::black, Color::white};
    friend bool operator==(const TextAttributes&, const TextAttributes&) = default;
};

struct TextSpan {
    std::string text; // UTF-8
    TextAttributes attributes;
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// Text with runs of attributes.
struct AttributedText {
    std::vector<TextSpan> spans;

    AttributedText() = default;
    AttributedText(std::string text, TextAttributes attributes)
        : spans{TextSpan{std::move(text), std::move(attributes)}} {}

    // All characters, spans joined.
    std::string string() const;
    // Every span gets the colour.
    void setColor(const DynamicColor& color);
    // New characters with the attributes of the first span (defaults when there is none).
    void setText(std::string text);

    friend bool operator==(const AttributedText&, const AttributedText&) = default;
};

// One typeset line of text, laid out by a TextLayout. Coordinates are points with y up and the
// origin at the start of the baseline.
class TextLine {
public:
    virtual ~TextLine() = default;
    virtual const AttributedText& text() const = 0;
    // Bounds of the glyph outlines (not the typographic box); Rect::zero for an empty line.
    virtual Rect glyphPathBounds() const = 0;
    // Typographic advance of the whole line.
    virtual double width() const = 0;
    virtual double ascent() const = 0;
    virtual double descent() const = 0; // positive, below the baseline
    virtual std::size_t runCount() const = 0;
    virtual std::size_t glyphCount(std::size_t run) const = 0;
    // One glyph's outline, placed where the line puts it.
    virtual Path glyphPath(std::size_t run, std::size_t glyph) const = 0;
};

// The text layout service of a backend.
class TextLayout {
public:
    virtual ~TextLayout() = default;
    virtual std::shared_ptr<const TextLine> typeset(const AttributedText& text) const = 0;
};

} // namespace Geometry
