/*
 * Lays out a parsed math list as a tree of positioned displays, following TeX's rules for atom
 * spacing, fractions, radicals, delimiters, scripts and limits, with sizes taken from the math
 * font's constants. Typesetter::typeset makes a Layout for each call, and that Layout holds the
 * font at its base, script and scriptscript sizes. Layout::list walks the atoms, classes them with
 * atomKinds, adds the spaces of spacingTable and asks atomBox for each atom's Box. atomBox
 * dispatches on the atom type to builders that call list() again for their sub-lists, and then
 * attachScripts or attachLimits add scripts around the finished nucleus. A Box holds displays
 * relative to its own origin until list() shifts them to the running x, moves them into the
 * ListDisplay and records each atom's extent and sub-lists in an AtomSlot.
 */
#include "MathKit/layout/Typesetter.h"

#include "MathKit/MathListBuilder.h"
#include "foundation/Fatal.h"
#include "foundation/Text.h"


#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace MathKit {

using Common::codePoints;
using Geometry::DynamicColor;
using Geometry::Point;
using Geometry::Rect;

namespace {

using C = MathConstant;

// TeX's spacing classes of atoms.
enum class Kind { ord, op, bin, rel, open, close, punct, inner };

// TeX's table of spaces between atoms: 1 thin, 2 medium, 3 thick; negative entries apply only in
// display and text style. Pairs TeX rules out (a binary operator next to a relation, …) are 0.
constexpr std::array<std::array<int, 8>, 8> spacingTable{{
    // ord op bin rel open close punct inner
    {0, 1, -2, -3, 0, 0, 0, -1},     // ord
    {1, 1, 0, -3, 0, 0, 0, -1},      // op
    {-2, -2, 0, 0, -2, 0, 0, -2},    // bin
    {-3, -3, 0, 0, -3, 0, 0, -3},    // rel
    {0, 0, 0, 0, 0, 0, 0, 0},        // open
    {0, 1, -2, -3, 0, 0, 0, -1},     // close
    {-1, -1, 0, -1, -1, -1, -1, -1}, // punct
    {-1, 1, -2, -3, -1, 0, -1, -1},  // inner
}};

// Thin, medium and thick spaces in mu (an eighteenth of the em of the style's font).
constexpr std::array<double, 4> spaceMu{0, 3, 4, 5};

// TeX's \nulldelimiterspace (1.2 pt at 10 pt), the width of an empty delimiter and the
// padding on either side of a fraction.
constexpr double nullDelimiterEm = 0.12;
// TeX's \delimiterfactor and \delimitershortfall: how much of a formula a delimiter must cover.
constexpr double delimiterFactor = 0.901;
constexpr double delimiterShortfallEm = 0.5;
// Rows of a table stack as TeX stacks lines: baselines \baselineskip apart, unless the rows
// would then touch (\lineskiplimit 0); then \lineskip between the one's depth and the next's
// height.
constexpr double baselineSkipEm = 1.2;
constexpr double lineSkipEm = 0.1;
// Space left between adjacent table columns; none is added after the last column.
constexpr double columnGapEm = 1.0;
// An assembly of a huge delimiter repeats its extenders at most this often.
constexpr int maxExtenderRepeats = 500;

// Gives the class an atom starts with, before atomKinds adjusts binary operators. Spaces, style
// switches and boundaries get no class, so they neither receive nor cause space. Any type not
// named here, such as variables, numbers, fractions and radicals, is ordinary.
std::optional<Kind> baseKind(MathAtomType type) {
    switch (type) {
    case MathAtomType::largeOperator:
        return Kind::op;
    case MathAtomType::binaryOperator:
        return Kind::bin;
    case MathAtomType::relation:
        return Kind::rel;
    case MathAtomType::open:
        return Kind::open;
    case MathAtomType::close:
        return Kind::close;
    case MathAtomType::punctuation:
        return Kind::punct;
    // Only \left … \right is inner. Fractions are ordinary, as LaTeX's \frac (a group around
    // the fraction) makes them: no thin space after a leading minus or a mixed number's whole.
    case MathAtomType::inner:
        return Kind::inner;
    case MathAtomType::space:
    case MathAtomType::style:
    case MathAtomType::boundary:
        return std::nullopt;
    default:
        return Kind::ord;
    }
}

// The spacing class of every atom after TeX's conversions: a binary operator without a left
// operand (first, or after an operator, relation, opening bracket or punctuation) or without a
// right one (last, or before a relation, closing bracket or punctuation) is ordinary.
std::vector<std::optional<Kind>> atomKinds(const MathList& list) {
    // One entry per atom, left empty for atoms without a class, so indices stay aligned with
    // list.atoms.
    std::vector<std::optional<Kind>> kinds(list.atoms.size());
    // Index of the last atom that has a class. The neighbour test skips spaces and style switches,
    // so in a, a thin space, then +, the plus still sees the a.
    std::optional<std::size_t> last;
    for (std::size_t i = 0; i < list.atoms.size(); ++i) {
        std::optional<Kind> kind = baseKind(list.atoms[i].type);
        if (!kind)
            continue;
        // A binary operator is demoted by what precedes it. Example: in a = -b the minus follows a
        // relation, so it becomes ordinary and gets no medium space around it. A leading minus,
        // with no last, is ordinary as well.
        if (*kind == Kind::bin) {
            if (!last || *kinds[*last] == Kind::bin || *kinds[*last] == Kind::op ||
                *kinds[*last] == Kind::rel || *kinds[*last] == Kind::open ||
                *kinds[*last] == Kind::punct)
                kind = Kind::ord;
        } else if ((*kind == Kind::rel || *kind == Kind::close || *kind == Kind::punct) && last &&
                   *kinds[*last] == Kind::bin) {
            kinds[*last] = Kind::ord;
        }
        kinds[i] = kind;
        last = i;
    }
    // An operator left at the end, as in a+, has no right operand either.
    if (last && *kinds[*last] == Kind::bin)
        kinds[*last] = Kind::ord;
    return kinds;
}

// One of TeX's eight styles: a size and whether it is cramped. The methods below give the styles
// of scripts, fraction parts and cramped contents; a cramped style lowers the superscript shift in
// attachScripts.
struct Style {
    MathStyle style = MathStyle::display;
    bool cramped = false;

    // Script sizes drop the spaces marked negative in spacingTable.
    bool isScript() const { return style == MathStyle::script || style == MathStyle::scriptScript; }
    // Display and text both step down to script; script and scriptscript both go to scriptscript,
    // the smallest size.
    MathStyle smaller() const {
        switch (style) {
        case MathStyle::display:
        case MathStyle::text:
            return MathStyle::script;
        default:
            return MathStyle::scriptScript;
        }
    }
    Style superscript() const { return {smaller(), cramped}; }
    // A subscript is always cramped; a superscript is cramped only when its nucleus's style is.
    Style subscript() const { return {smaller(), true}; }
    // Display fractions take text-size parts and text fractions take script; smaller styles bottom
    // out at scriptscript.
    MathStyle fractionPart() const {
        switch (style) {
        case MathStyle::display:
            return MathStyle::text;
        case MathStyle::text:
            return MathStyle::script;
        default:
            return MathStyle::scriptScript;
        }
    }
    Style numerator() const { return {fractionPart(), cramped}; }
    // Like subscripts, denominators are always cramped, while numerators inherit the flag.
    Style denominator() const { return {fractionPart(), true}; }
    Style crampedStyle() const { return {style, true}; }
    // Which of the font's script drawings the style's characters take (0: the glyph itself).
    int scriptLevel() const {
        switch (style) {
        case MathStyle::script:
            return 1;
        case MathStyle::scriptScript:
            return 2;
        default:
            return 0;
        }
    }
};

// Greek letters in the order of the mathematical alphanumeric blocks: the capitals U+0391 to
// U+03A9 (the unused U+03A2 stands for the theta symbol there), the small letters U+03B1 to
// U+03C9, then ∂ ϵ ϑ ϰ ϕ ϱ ϖ.
constexpr std::array<char32_t, 7> greekSymbols{U'∂', U'ϵ', U'ϑ', U'ϰ', U'ϕ', U'ϱ', U'ϖ'};

// Maps a Greek letter, or one of greekSymbols, to its offset in that order; the bold and italic
// blocks are indexed by it. Capitals take 0 to 24 with 17 unused, small letters 26 to 50, and the
// seven symbols 51 to 57; no input yields 25. Example: α (U+03B1) gives 26, so its bold form in
// mathCodePoint is 0x1D6A8 + 26 = 0x1D6C2.
std::optional<char32_t> greekOffset(char32_t c) {
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2)
        return c - 0x391;
    if (c >= 0x3B1 && c <= 0x3C9)
        return 26 + (c - 0x3B1);
    for (std::size_t i = 0; i < greekSymbols.size(); ++i)
        if (greekSymbols[i] == c)
            return 51 + static_cast<char32_t>(i);
    return std::nullopt;
}

// The code point an atom's character is drawn with: math italic for variables (lowercase Greek
// too, capitals upright as in TeX), math bold for bold letters and digits, the minus sign for
// the hyphen.
char32_t mathCodePoint(char32_t c, const MathAtom& atom) {
    // A text atom matches neither style branch and skips the sign replacements, so its characters
    // come back unchanged.
    const bool text = atom.fontStyle == FontStyle::text;
    if (atom.fontStyle == FontStyle::bold) {
        if (c >= 'A' && c <= 'Z')
            return 0x1D400 + (c - 'A');
        if (c >= 'a' && c <= 'z')
            return 0x1D41A + (c - 'a');
        if (c >= '0' && c <= '9')
            return 0x1D7CE + (c - '0');
        if (auto g = greekOffset(c))
            return 0x1D6A8 + *g;
    } else if (atom.fontStyle == FontStyle::normal && atom.type == MathAtomType::variable) {
        if (c == 'h')
            return 0x210E; // the italic h lives in the letterlike block
        if (c >= 'A' && c <= 'Z')
            return 0x1D434 + (c - 'A');
        if (c >= 'a' && c <= 'z')
            return 0x1D44E + (c - 'a');
        if (auto g = greekOffset(c); g && *g >= 26)
            return 0x1D6E2 + *g;
    }
    // The sign replacements apply to every style except text, including bold and roman. They also
    // reach characters the branches above left alone.
    if (!text) {
        switch (c) {
        case U'-':
            return U'\u2212';
        case U'*':
            return U'\u2217';
        case U'\u00B7':
            return U'\u22C5';
        case U'\'':
            return U'\u2032';
        default:
            break;
        }
    }
    return c;
}

// Glyphs of one growing shape, and their ink.
struct GlyphShape {
    std::vector<GlyphRunDisplay::PlacedGlyph> glyphs;
    // Room along the line: a horizontal assembly's full length, the widest part of a vertical one,
    // or a single glyph's advance.
    double advance = 0;
    // Drawn bounds relative to the shape's origin; zero rather than empty when nothing is drawn.
    Rect ink = Rect::zero;
    // Italic correction of the last glyph, the one that scripts attach next to.
    double italic = 0;
};

// Wraps one glyph at the origin with the font's own metrics. It is used for unstretched glyphs and
// as every fallback of stretched.
GlyphShape singleGlyph(const MathFont& font, GlyphId glyph) {
    GlyphShape shape;
    shape.glyphs.push_back({glyph, Point{}});
    shape.advance = font.advance(glyph);
    shape.ink = font.bounds(glyph);
    shape.italic = font.italicCorrection(glyph);
    return shape;
}

// Parts repeated and overlapped to reach `size` along the axis; absent when the parts cannot
// reach it.
std::optional<GlyphShape> assemble(const MathFont& font, const std::vector<GlyphPart>& parts,
                                   GlyphAxis axis, double size) {
    // Smallest overlap allowed at each join. longest assumes this overlap everywhere, which gives
    // the greatest length a list of parts can reach.
    const double minOverlap = font.minConnectorOverlap(axis);
    // Repeats each extender `repeats` times and keeps every other part once, in order.
    auto expand = [&](int repeats) {
        std::vector<GlyphPart> result;
        for (const GlyphPart& part : parts)
            for (int i = 0; i < (part.extender ? repeats : 1); ++i)
                result.push_back(part);
        return result;
    };
    // With n parts there are n - 1 joins. Example: parts of 600, 500 and 600 with a minimum
    // overlap of 100 reach 1700 - 200 = 1500.
    auto longest = [&](const std::vector<GlyphPart>& list) {
        double length = 0;
        for (const GlyphPart& part : list)
            length += part.fullAdvance;
        return length - minOverlap * static_cast<double>(list.empty() ? 0 : list.size() - 1);
    };
    bool hasExtender = std::any_of(parts.begin(), parts.end(), [](auto& p) { return p.extender; });
    std::vector<GlyphPart> chosen = expand(1);
    double previous = longest(chosen);
    // Adds one more copy of each extender until the greatest length reaches size. Continuing the
    // example with size 2000: two repeats give 2200 - 300 = 1900, and three give 2700 - 400 =
    // 2300, which is chosen. Without extenders only the single expansion is tried.
    for (int repeats = 2; previous < size && hasExtender; ++repeats) {
        if (repeats > maxExtenderRepeats)
            return std::nullopt;
        std::vector<GlyphPart> next = expand(repeats);
        double length = longest(next);
        if (length <= previous)
            return std::nullopt; // extenders that do not extend
        chosen = std::move(next);
        previous = length;
    }
    // If the parts are too short even at minimum overlap, or there are no parts, stretched falls
    // back to a variant.
    if (chosen.empty() || previous < size)
        return std::nullopt;
    // Overlaps between the least and the connectors' length, shortened evenly to hit the size.
    std::vector<double> maxOverlaps;
    double total = 0;
    for (const GlyphPart& part : chosen)
        total += part.fullAdvance;
    double shortest = total;
    // shortest is the length with every join at its greatest overlap, which is the connector
    // length clamped as below. Since each overlap is at least minOverlap, shortest never exceeds
    // previous.
    for (std::size_t i = 0; i + 1 < chosen.size(); ++i) {
        // Some fonts give connectors longer than their part; no part may vanish under the next.
        double m = std::min({chosen[i].endConnector, chosen[i + 1].startConnector,
                             chosen[i].fullAdvance, chosen[i + 1].fullAdvance});
        m = std::max(minOverlap, m);
        maxOverlaps.push_back(m);
        shortest -= m;
    }
    // t runs from 0 (greatest overlaps) to 1 (least) and is the same for every join. Example:
    // three repeats of the parts above with connectors of 250 give shortest 2700 - 1000 = 1700.
    // Then t = (2000 - 1700) / (2300 - 1700) = 0.5, each overlap is 250 - 0.5·150 = 175, and the
    // length is 2700 - 700 = 2000. If shortest already reaches size, t stays 0 and the shape comes
    // out longer than asked.
    double t = 0;
    if (shortest < size && previous > shortest)
        t = std::clamp((size - shortest) / (previous - shortest), 0.0, 1.0);
    GlyphShape shape;
    double at = 0;
    Rect ink = Rect::null;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const GlyphPart& part = chosen[i];
        const Rect bounds = font.bounds(part.glyph);
        // A vertical part is placed so its ink bottom sits at the running position, which builds
        // the shape upwards from y = 0. A horizontal part starts at the running position on the
        // baseline.
        Point origin = axis == GlyphAxis::vertical ? Point{0, at - bounds.y0} : Point{at, 0};
        shape.glyphs.push_back({part.glyph, origin});
        ink = ink.unionWith(bounds.offset(origin.toVec()));
        // A vertical shape is as wide as its widest part.
        if (axis == GlyphAxis::vertical)
            shape.advance = std::max(shape.advance, font.advance(part.glyph));
        if (i + 1 < chosen.size())
            at += part.fullAdvance - (maxOverlaps[i] - t * (maxOverlaps[i] - minOverlap));
        else
            at += part.fullAdvance;
    }
    if (axis == GlyphAxis::horizontal)
        shape.advance = at;
    shape.ink = ink.isEmpty() ? Rect::zero : ink;
    if (!chosen.empty())
        shape.italic = font.italicCorrection(chosen.back().glyph);
    return shape;
}

// The smallest drawing of a glyph at least `size` long along the axis: a variant, else an
// assembly of parts, else the biggest variant there is.
GlyphShape stretched(const MathFont& font, GlyphId glyph, GlyphAxis axis, double size) {
    // The first variant in the font's list that is long enough wins, before any assembly is tried.
    std::vector<GlyphVariant> variants = font.variants(glyph, axis);
    for (const GlyphVariant& variant : variants)
        if (variant.advance >= size)
            return singleGlyph(font, variant.glyph);
    std::vector<GlyphPart> parts = font.assembly(glyph, axis);
    if (!parts.empty())
        if (auto shape = assemble(font, parts, axis, size))
            return *shape;
    // When nothing reaches the size, the last variant is drawn, or the glyph itself if it has no
    // variants.
    return singleGlyph(font, variants.empty() ? glyph : variants.back().glyph);
}

// One atom laid out, before it joins its list: parts relative to the atom's origin.
struct Box {
    // Owns every display of the atom. Positions are relative to the atom's origin until list()
    // shifts them by the running x.
    std::vector<std::unique_ptr<Display>> parts;
    // Non-owning pointers to ListDisplays held in parts, each with its role. They stay valid when
    // parts or the box move, because moving a unique_ptr does not move the object it points to.
    std::vector<SubListDisplay> subLists;
    // width, ascent and descent are the box's extents from its origin and baseline; ascent and
    // descent are positive distances above and below the baseline.
    double width = 0;
    double ascent = 0;
    double descent = 0;
    // One glyph of the math font: scripts sit by the glyph rather than by the box's height.
    bool isCharacter = false;
    // Moves of the scripts from the box's right edge (italic corrections).
    double superscriptKern = 0;
    double subscriptKern = 0;
    // The width before scripts were attached.
    std::optional<double> nucleusWidth;

    void add(std::unique_ptr<Display> part) { parts.push_back(std::move(part)); }
    void addList(std::unique_ptr<ListDisplay> list, SubListKind kind) {
        subLists.push_back({kind, list.get()});
        parts.push_back(std::move(list));
    }
    // Moves every part but leaves width, ascent, descent and the subLists pointers unchanged;
    // callers adjust the extents themselves.
    void shift(double dx, double dy) {
        for (auto& part : parts)
            part->position += Geometry::Vec{dx, dy};
    }
};

// Lays out one formula. It holds the font at three sizes with the caret metrics of each, and
// builds boxes recursively, with each builder calling list() for its sub-lists.
class Layout {
public:
    // fonts_ holds the base font and its script and scriptscript scalings, indexed by sizeIndex.
    // The caret metrics of each size come from the ink of its opening parenthesis. Without that
    // glyph, or when its ink does not reach above or below the baseline, 0.8 and 0.2 of the size
    // are used instead.
    Layout(const MathFont& font, const Geometry::TextLayout& textLayout)
        : textLayout_(textLayout), fonts_{font, scaled(font, C::scriptPercentScaleDown, 70),
                                          scaled(font, C::scriptScriptPercentScaleDown, 50)} {
        for (std::size_t i = 0; i < fonts_.size(); ++i) {
            const MathFont& f = fonts_[i];
            Rect paren = Rect::zero;
            if (auto g = f.glyph(U'('))
                paren = f.bounds(*g);
            caretAscent_[i] = paren.y1 > 0 ? paren.y1 : 0.8 * f.size();
            caretDescent_[i] = paren.y0 < 0 ? -paren.y0 : 0.2 * f.size();
        }
    }

    std::unique_ptr<ListDisplay> list(const MathList& list, Style style, const DynamicColor& color);

private:
    // Scales the font by a percentage constant. A value outside (0, 100], including NaN through
    // the negated test, is replaced by the fallback. Example: size 20 with 70 gives 14.
    static MathFont scaled(const MathFont& font, MathConstant percent, double fallback) {
        double p = font.constant(percent);
        if (!(p > 0 && p <= 100))
            p = fallback;
        return font.withSize(font.size() * p / 100);
    }
    // Display and text share the base size; the trailing return only covers values outside the
    // enum.
    static std::size_t sizeIndex(MathStyle style) {
        switch (style) {
        case MathStyle::display:
        case MathStyle::text:
            return 0;
        case MathStyle::script:
            return 1;
        case MathStyle::scriptScript:
            return 2;
        }
        return 0;
    }
    const MathFont& font(Style style) const { return fonts_[sizeIndex(style.style)]; }
    // One mu is an eighteenth of the style's font size: at size 18, a medium space of 4 mu is 4
    // units wide.
    double mu(Style style) const { return font(style).size() / 18; }

    Box atomBox(const MathAtom& atom, Style style, const DynamicColor& color);
    Box characters(const MathAtom& atom, std::string_view text, Style style,
                   const DynamicColor& color);
    Box fallbackText(const std::string& text, const MathAtom& atom, Style style,
                     const DynamicColor& color);
    Box fraction(const MathAtom& atom, Style style, const DynamicColor& color);
    Box radical(const MathAtom& atom, Style style, const DynamicColor& color);
    Box inner(const MathAtom& atom, Style style, const DynamicColor& color);
    Box largeOperator(const MathAtom& atom, Style style, const DynamicColor& color);
    Box accent(const MathAtom& atom, Style style, const DynamicColor& color);
    Box bar(const MathAtom& atom, Style style, const DynamicColor& color);
    Box table(const MathAtom& atom, Style style, const DynamicColor& color);
    Box wrapped(const MathList& content, Style style, const DynamicColor& color, SubListKind kind);
    Box delimiter(std::string_view nucleus, double size, Style style, const DynamicColor& color);
    void attachScripts(Box& box, const MathAtom& atom, Style style, const DynamicColor& color);
    void attachLimits(Box& box, const MathAtom& atom, Style style, const DynamicColor& color);
    Box withDelimiters(Box content, std::string_view left, std::string_view right, Style style,
                       const DynamicColor& color);

    const Geometry::TextLayout& textLayout_;
    std::array<MathFont, 3> fonts_;
    std::array<double, 3> caretAscent_{};
    std::array<double, 3> caretDescent_{};
};

// Sets one list: atoms go left to right on a shared baseline, spaced by spacingTable. Each atom's
// displays are moved into this ListDisplay as direct children.
std::unique_ptr<ListDisplay> Layout::list(const MathList& list, Style style,
                                          const DynamicColor& color) {
    auto display = std::make_unique<ListDisplay>();
    display->style = style.style;
    display->fontSize = font(style).size();
    display->caretAscent = caretAscent_[sizeIndex(style.style)];
    display->caretDescent = caretDescent_[sizeIndex(style.style)];
    display->textColor = color;
    display->atoms.reserve(list.atoms.size());
    // Classes are computed for the whole list first, because a binary operator's class depends on
    // the atom after it.
    const std::vector<std::optional<Kind>> kinds = atomKinds(list);
    // A style atom changes current for the rest of this list only; nested lists get their styles
    // from the builders.
    Style current = style;
    // Class of the last classed atom. It survives spaces and style switches, so an explicit space
    // adds to the table's space rather than replacing it.
    std::optional<Kind> previous;
    double x = 0;
    for (std::size_t i = 0; i < list.atoms.size(); ++i) {
        const MathAtom& atom = list.atoms[i];
        AtomSlot slot;
        if (!kinds[i]) {
            // Spaces and style switches take no part in the spacing of their neighbours.
            slot.x0 = x;
            // A space atom's width is in mu of the style in force, so the same space is narrower
            // in scripts. A style switch always starts uncramped.
            if (atom.type == MathAtomType::space)
                x += atom.spaceWidth * mu(current);
            else if (atom.type == MathAtomType::style)
                current = Style{atom.mathStyle, false};
            slot.x1 = slot.nucleusEnd = x;
            display->atoms.push_back(std::move(slot));
            continue;
        }
        if (previous) {
            // Example: in a + b at text style, the ord–bin and bin–ord entries are both -2, so
            // each side of the plus gets a medium space of 4 mu. In script style the same entries
            // add nothing, and an entry of 0 adds nothing in any style.
            int space = spacingTable[static_cast<std::size_t>(*previous)]
                                    [static_cast<std::size_t>(*kinds[i])];
            if (space > 0 || (space < 0 && !current.isScript()))
                x += spaceMu[static_cast<std::size_t>(std::abs(space))] * mu(current);
        }
        previous = kinds[i];
        Box box = atomBox(atom, current, color);
        box.shift(x, 0);
        slot.x0 = x;
        slot.x1 = x + box.width;
        // nucleusEnd marks where the nucleus ends before any scripts, for boxes that recorded it;
        // otherwise it is the whole width.
        slot.nucleusEnd = x + box.nucleusWidth.value_or(box.width);
        slot.subLists = std::move(box.subLists);
        // The list's ascent and descent start at 0, so they never go negative, even when every
        // atom sits wholly above or below the baseline.
        display->ascent = std::max(display->ascent, box.ascent);
        display->descent = std::max(display->descent, box.descent);
        for (auto& part : box.parts)
            display->children.push_back(std::move(part));
        display->atoms.push_back(std::move(slot));
        x += box.width;
    }
    display->width = x;
    return display;
}

// Builds the box of one atom by its type, then attaches scripts. Large operators return at once
// because they choose between scripts and limits themselves.
Box Layout::atomBox(const MathAtom& atom, Style style, const DynamicColor& color) {
    Box box;
    switch (atom.type) {
    case MathAtomType::fraction:
        box = fraction(atom, style, color);
        break;
    case MathAtomType::radical:
        box = radical(atom, style, color);
        break;
    case MathAtomType::inner:
        box = inner(atom, style, color);
        break;
    case MathAtomType::largeOperator:
        return largeOperator(atom, style, color);
    case MathAtomType::accent:
        box = accent(atom, style, color);
        break;
    case MathAtomType::underline:
    case MathAtomType::overline:
        box = bar(atom, style, color);
        break;
    case MathAtomType::color: {
        // A hex or named colour applies to the wrapped list; an unknown name keeps the colour
        // already in force.
        std::optional<Geometry::Color> named = mathColorNamed(atom.color);
        box = wrapped(atom.innerList, style, named ? DynamicColor(*named) : color,
                      SubListKind::inner);
        break;
    }
    case MathAtomType::table:
        box = table(atom, style, color);
        break;
    case MathAtomType::placeholder:
        // A placeholder with no text still shows a substitute character, so it keeps a visible
        // size.
        box = characters(atom, atom.nucleus.empty() ? "\u25A1" : atom.nucleus, style, color);
        break;
    default:
        box = characters(atom, atom.nucleus, style, color);
        break;
    }
    if (atom.superscript || atom.subscript)
        attachScripts(box, atom, style, color);
    return box;
}

// Sets an atom's text as one glyph run of the style's font. Each character is mapped through
// mathCodePoint and, in script styles, to the font's script drawing.
Box Layout::characters(const MathAtom& atom, std::string_view text, Style style,
                       const DynamicColor& color) {
    const MathFont& f = font(style);
    auto run = std::make_unique<GlyphRunDisplay>(f, color);
    run->text = text;
    double x = 0;
    double ascent = 0;
    double descent = 0;
    double italic = 0;
    const std::vector<char32_t> points = codePoints(text);
    const int level = style.scriptLevel();
    for (char32_t c : points) {
        std::optional<GlyphId> glyph = f.glyph(mathCodePoint(c, atom));
        // One character without a glyph sends the whole text to the text layout instead, so a run
        // never mixes the two.
        if (!glyph)
            return fallbackText(std::string(text), atom, style, color);
        if (level > 0)
            glyph = f.scriptVariant(*glyph, level);
        run->glyphs.push_back({*glyph, Point{x, 0}});
        const Rect ink = f.bounds(*glyph);
        // Height and depth come from the glyphs' ink, not from font-wide metrics, and never drop
        // below 0.
        ascent = std::max(ascent, ink.y1);
        descent = std::max(descent, -ink.y0);
        x += f.advance(*glyph);
        // Only the last glyph's correction is kept, because it is the glyph at the right edge
        // where scripts attach.
        italic = f.italicCorrection(*glyph);
    }
    Box box;
    box.isCharacter = points.size() == 1;
    // A lone italic letter's correction keeps it off its neighbour, and a subscript tucks back
    // under it. Upright characters keep their advances, so digits set one by one line up as a
    // fused number would; a superscript still clears a lone one's overhang (the 7 of 7²).
    if (atom.type == MathAtomType::variable && atom.fontStyle == FontStyle::normal &&
        box.isCharacter) {
        // Example: an italic f with advance 500 and correction 80 is 580 wide. Its subscript
        // starts at 580 - 80 = 500 and its superscript at 580.
        box.width = x + italic;
        box.subscriptKern = -italic;
    } else {
        box.width = x;
        box.superscriptKern = box.isCharacter ? italic : 0;
    }
    box.ascent = ascent;
    box.descent = descent;
    run->width = box.width;
    run->ascent = ascent;
    run->descent = descent;
    box.add(std::move(run));
    return box;
}

// Sets text the math font cannot draw with the text layout, at the style's size and in the given
// colour, bold for bold atoms. When the layout yields no line, the box is empty with zero width.
Box Layout::fallbackText(const std::string& text, const MathAtom& atom, Style style,
                         const DynamicColor& color) {
    Geometry::TextAttributes attributes;
    attributes.font.size = font(style).size();
    if (atom.fontStyle == FontStyle::bold)
        attributes.font.weight = Geometry::FontWeight::bold;
    attributes.color = color;
    auto line = textLayout_.typeset(Geometry::AttributedText(text, attributes));
    Box box;
    if (!line)
        return box;
    auto display = std::make_unique<TextLineDisplay>(line);
    // Negative extents from the layout are clamped to 0.
    box.width = display->width = std::max(0.0, line->width());
    box.ascent = display->ascent = std::max(0.0, line->ascent());
    box.descent = display->descent = std::max(0.0, line->descent());
    box.add(std::move(display));
    return box;
}

// Wraps a sub-list as a box with the list's own extents and records it as a sub-list of the given
// kind, so the atom's slot can reach it.
Box Layout::wrapped(const MathList& content, Style style, const DynamicColor& color,
                    SubListKind kind) {
    auto display = list(content, style, color);
    Box box;
    box.width = display->width;
    box.ascent = display->ascent;
    box.descent = display->descent;
    box.addList(std::move(display), kind);
    return box;
}

// Stacks numerator over denominator, with or without a rule. The parts are centred on each other
// and padded by the null delimiter space on each side.
Box Layout::fraction(const MathAtom& atom, Style style, const DynamicColor& color) {
    const MathFont& f = font(style);
    const bool display = style.style == MathStyle::display;
    auto numerator = list(atom.numerator, style.numerator(), color);
    auto denominator = list(atom.denominator, style.denominator(), color);
    const double axis = f.constant(C::axisHeight);
    double up = 0;
    double down = 0;
    double thickness = 0;
    // With a rule, each part's shift is raised until the part clears the rule, which is centred on
    // the axis, by the minimum gap. Example: axis 250, rule 40, gap 30 and a numerator descent of
    // 100 need up ≥ 250 + 20 + 30 + 100 = 400, so a constant of 350 gives way to 400.
    if (atom.hasRule) {
        thickness = f.constant(C::fractionRuleThickness);
        up = f.constant(display ? C::fractionNumeratorDisplayStyleShiftUp
                                : C::fractionNumeratorShiftUp);
        down = f.constant(display ? C::fractionDenominatorDisplayStyleShiftDown
                                  : C::fractionDenominatorShiftDown);
        const double gapAbove =
            f.constant(display ? C::fractionNumDisplayStyleGapMin : C::fractionNumeratorGapMin);
        const double gapBelow =
            f.constant(display ? C::fractionDenomDisplayStyleGapMin : C::fractionDenominatorGapMin);
        up = std::max(up, axis + thickness / 2 + gapAbove + numerator->descent);
        down = std::max(down, gapBelow + denominator->ascent - axis + thickness / 2);
    } else {
        up = f.constant(display ? C::stackTopDisplayStyleShiftUp : C::stackTopShiftUp);
        down = f.constant(display ? C::stackBottomDisplayStyleShiftDown : C::stackBottomShiftDown);
        const double gap = f.constant(display ? C::stackDisplayStyleGapMin : C::stackGapMin);
        // Without a rule, only the clearance between the numerator's bottom and the denominator's
        // top counts, and any shortfall is split evenly. Example: up 300, numerator descent 100,
        // down 300 and denominator ascent 420 give 200 - 120 = 80. With a gap of 120, each shift
        // grows by 20.
        const double clearance = (up - numerator->descent) - (denominator->ascent - down);
        if (clearance < gap) {
            up += (gap - clearance) / 2;
            down += (gap - clearance) / 2;
        }
    }
    const double pad = nullDelimiterEm * f.size();
    const double inner = std::max(numerator->width, denominator->width);
    // The narrower part is centred over the wider. Positions are offsets of each part's baseline
    // from the box's baseline.
    numerator->position = {pad + (inner - numerator->width) / 2, up};
    denominator->position = {pad + (inner - denominator->width) / 2, -down};
    Box box;
    box.width = inner + 2 * pad;
    // Extents are clamped to 0 and then widened to cover the rule, which may reach past a thin
    // part.
    box.ascent = std::max(up + numerator->ascent, 0.0);
    box.descent = std::max(down + denominator->descent, 0.0);
    if (atom.hasRule) {
        auto rule = std::make_unique<RuleDisplay>(color);
        // A rule is placed by its bottom edge and rises by its ascent, so this position centres it
        // on the axis.
        rule->position = {pad, axis - thickness / 2};
        rule->width = inner;
        rule->ascent = thickness;
        box.ascent = std::max(box.ascent, axis + thickness / 2);
        box.descent = std::max(box.descent, thickness / 2 - axis);
        box.add(std::move(rule));
    }
    box.addList(std::move(numerator), SubListKind::numerator);
    box.addList(std::move(denominator), SubListKind::denominator);
    // Delimiters, when either side is set, wrap the whole padded fraction and are sized from its
    // extents.
    if (!atom.leftDelimiter.empty() || !atom.rightDelimiter.empty())
        return withDelimiters(std::move(box), atom.leftDelimiter, atom.rightDelimiter, style,
                              color);
    return box;
}

// Sets a square root: the radicand in the cramped style, a sign stretched to cover it, a rule over
// the radicand starting at the sign's end, and an optional degree.
Box Layout::radical(const MathAtom& atom, Style style, const DynamicColor& color) {
    const MathFont& f = font(style);
    // A radical with no radicand lays out an empty list, which is shared across calls.
    static const MathList empty;
    auto radicand = list(atom.radicand ? *atom.radicand : empty, style.crampedStyle(), color);
    double gap = f.constant(style.style == MathStyle::display ? C::radicalDisplayStyleVerticalGap
                                                              : C::radicalVerticalGap);
    const double thickness = f.constant(C::radicalRuleThickness);
    // The sign must span the radicand's height and depth, the gap and the rule.
    const double needed = radicand->ascent + radicand->descent + gap + thickness;
    GlyphShape sign;
    if (auto g = f.glyph(U'\u221A'))
        sign = stretched(f, *g, GlyphAxis::vertical, needed);
    const double signHeight = sign.ink.height();
    // A sign taller than needed leaves the extra room evenly above and below the radicand.
    if (signHeight > needed)
        gap += (signHeight - needed) / 2;
    // top is the rule's upper edge, and dy moves the sign so its ink top meets it. Example:
    // radicand ascent 700 and descent 200, gap 50 and rule 40 need 990. A sign of 1090 raises the
    // gap to 100, so top = 840, and a sign whose ink ends at 900 moves down by 60.
    const double top = radicand->ascent + gap + thickness;
    const double dy = top - sign.ink.y1;

    Box box;
    double signX = 0;
    if (atom.degree) {
        // The degree is always set in the uncramped scriptscript style. It is raised above the
        // sign's bottom by a percentage of the sign's height.
        auto degree = list(*atom.degree, Style{MathStyle::scriptScript, false}, color);
        const double raise = f.constant(C::radicalDegreeBottomRaisePercent) / 100 * signHeight;
        degree->position = {f.constant(C::radicalKernBeforeDegree), sign.ink.y0 + dy + raise};
        signX = degree->position.x + degree->width + f.constant(C::radicalKernAfterDegree);
        // A narrow degree would reach left of the sign's start: move both right instead.
        if (signX < 0) {
            degree->position.x -= signX;
            signX = 0;
        }
        // The degree's extents count toward the box before the sign and radicand are added.
        box.ascent = std::max(box.ascent, degree->position.y + degree->ascent);
        box.descent = std::max(box.descent, degree->descent - degree->position.y);
        box.addList(std::move(degree), SubListKind::degree);
    }
    auto glyphs = std::make_unique<GlyphRunDisplay>(f, color);
    glyphs->text = "\u221A";
    glyphs->glyphs = std::move(sign.glyphs);
    glyphs->position = {signX, dy};
    glyphs->width = sign.advance;
    glyphs->ascent = sign.ink.y1;
    glyphs->descent = -sign.ink.y0;
    box.add(std::move(glyphs));

    auto rule = std::make_unique<RuleDisplay>(color);
    // The rule starts where the sign's advance ends and is exactly as wide as the radicand.
    rule->position = {signX + sign.advance, top - thickness};
    rule->width = radicand->width;
    rule->ascent = thickness;
    box.add(std::move(rule));

    radicand->position = {signX + sign.advance, 0};
    box.width = signX + sign.advance + radicand->width;
    // radicalExtraAscender adds room above the rule only, not below the radicand.
    box.ascent = std::max(box.ascent, top + f.constant(C::radicalExtraAscender));
    box.descent = std::max({box.descent, radicand->descent, -(sign.ink.y0 + dy)});
    box.addList(std::move(radicand), SubListKind::radicand);
    return box;
}

// Draws one delimiter about size tall, centred on the axis. A single code point with a glyph is
// stretched, and empty text gives only the null delimiter space. Any other text is set as ordinary
// characters at its natural size.
Box Layout::delimiter(std::string_view nucleus, double size, Style style,
                      const DynamicColor& color) {
    const MathFont& f = font(style);
    Box box;
    const std::vector<char32_t> points = codePoints(nucleus);
    std::optional<GlyphId> glyph;
    if (points.size() == 1)
        glyph = f.glyph(points.front());
    if (!glyph) {
        if (nucleus.empty()) {
            box.width = nullDelimiterEm * f.size();
            return box;
        }
        return characters(MathAtom::make(MathAtomType::ordinary, std::string(nucleus)), nucleus,
                          style, color);
    }
    GlyphShape shape = stretched(f, *glyph, GlyphAxis::vertical, size);
    // Delimiters are centred on the math axis.
    const double dy = f.constant(C::axisHeight) - (shape.ink.y0 + shape.ink.y1) / 2;
    auto run = std::make_unique<GlyphRunDisplay>(f, color);
    run->text = nucleus;
    run->glyphs = std::move(shape.glyphs);
    run->position = {0, dy};
    run->width = shape.advance;
    run->ascent = shape.ink.y1;
    run->descent = -shape.ink.y0;
    box.width = shape.advance;
    box.ascent = std::max(0.0, shape.ink.y1 + dy);
    box.descent = std::max(0.0, -(shape.ink.y0 + dy));
    box.add(std::move(run));
    return box;
}

Box Layout::withDelimiters(Box content, std::string_view left, std::string_view right, Style style,
                           const DynamicColor& color) {
    const MathFont& f = font(style);
    const double axis = f.constant(C::axisHeight);
    // Delimiters are symmetric about the axis, so they must reach whichever of the content's top
    // and bottom is farther from it.
    const double half = std::max(content.ascent - axis, content.descent + axis);
    // Example: font size 20, axis 5, content ascent 30 and descent 10 give half = max(25, 15) =
    // 25, so size = max(50 · 0.901, 50 - 10) = 45.05.
    const double size =
        std::max(2 * half * delimiterFactor, 2 * half - delimiterShortfallEm * f.size());
    Box leftBox = delimiter(left, size, style, color);
    Box rightBox = delimiter(right, size, style, color);
    Box box;
    const double contentX = leftBox.width;
    const double rightX = contentX + content.width;
    content.shift(contentX, 0);
    rightBox.shift(rightX, 0);
    box.width = rightX + rightBox.width;
    box.ascent = std::max({leftBox.ascent, content.ascent, rightBox.ascent});
    box.descent = std::max({leftBox.descent, content.descent, rightBox.descent});
    // Parts are moved in left, content, right order. Delimiter boxes never carry sub-lists, so
    // only the content's are kept, and its pointers stay valid after the move.
    for (Box* part : {&leftBox, &content, &rightBox})
        for (auto& display : part->parts)
            box.parts.push_back(std::move(display));
    box.subLists = std::move(content.subLists);
    return box;
}

// A left/right group: the inner list is wrapped, then fitted with its boundary delimiters.
Box Layout::inner(const MathAtom& atom, Style style, const DynamicColor& color) {
    return withDelimiters(wrapped(atom.innerList, style, color, SubListKind::inner),
                          atom.leftBoundary, atom.rightBoundary, style, color);
}

// Sets a large operator: a single code point with a glyph becomes a symbol, and any other text
// becomes an upright name. Scripts or limits follow.
Box Layout::largeOperator(const MathAtom& atom, Style style, const DynamicColor& color) {
    const MathFont& f = font(style);
    const bool display = style.style == MathStyle::display;
    const std::vector<char32_t> points = codePoints(atom.nucleus);
    std::optional<GlyphId> glyph;
    if (points.size() == 1)
        glyph = f.glyph(points.front());
    // Scripts take the font's script drawing; display style, which grows operators, never does.
    if (glyph && style.scriptLevel() > 0)
        glyph = f.scriptVariant(*glyph, style.scriptLevel());
    Box box;
    bool limits = false;
    if (glyph) {
        // Display style grows the symbol to displayOperatorMinHeight through stretched; other
        // styles draw the glyph as it is.
        GlyphShape shape = display ? stretched(f, *glyph, GlyphAxis::vertical,
                                               f.constant(C::displayOperatorMinHeight))
                                   : singleGlyph(f, *glyph);
        // Large symbols are centred on the math axis.
        const double dy = f.constant(C::axisHeight) - (shape.ink.y0 + shape.ink.y1) / 2;
        auto run = std::make_unique<GlyphRunDisplay>(f, color);
        run->text = atom.nucleus;
        run->glyphs = std::move(shape.glyphs);
        run->position = {0, dy};
        run->width = shape.advance;
        run->ascent = shape.ink.y1;
        run->descent = -shape.ink.y0;
        box.width = shape.advance;
        box.ascent = std::max(0.0, shape.ink.y1 + dy);
        box.descent = std::max(0.0, -(shape.ink.y0 + dy));
        // An operator's advance already holds its italic correction: the subscript tucks in by
        // it, limits move apart by it. Fonts that give none may still overhang their advance;
        // the superscript clears that.
        box.subscriptKern = -shape.italic;
        box.superscriptKern = std::max(0.0, shape.ink.x1 - shape.advance);
        box.add(std::move(run));
        // Only the ∫ code point is excluded by name from display limits. isCharacter stays false
        // here, so scripts are placed from the box's height.
        limits = display && points.front() != U'∫';
    } else {
        MathAtom roman = atom;
        roman.fontStyle = FontStyle::roman;
        box = characters(roman, atom.nucleus, style, color);
        // characters marks a one-code-point name as a character; resetting the flag places this
        // operator's scripts by its height as well.
        box.isCharacter = false;
        const std::string& n = atom.nucleus;
        // Only these four names take limits in display style; any other named operator keeps side
        // scripts.
        limits = display && (n == "lim" || n == "max" || n == "min" || n == "gcd");
    }
    if (atom.superscript || atom.subscript) {
        if (limits)
            attachLimits(box, atom, style, color);
        else
            attachScripts(box, atom, style, color);
    }
    return box;
}

// Sets an accent over its base, which is laid out cramped. If the font lacks the mark, the bare
// base is returned.
Box Layout::accent(const MathAtom& atom, Style style, const DynamicColor& color) {
    const MathFont& f = font(style);
    Box box = wrapped(atom.innerList, style.crampedStyle(), color, SubListKind::inner);
    const ListDisplay& base = *box.subLists.front().display;
    const std::vector<char32_t> points = codePoints(atom.nucleus);
    std::optional<GlyphId> mark;
    if (!points.empty())
        mark = f.glyph(points.front());
    if (!mark)
        return box;
    // The widest drawing of the accent that is not wider than its base.
    GlyphId chosen = *mark;
    // Keeps the last variant in the font's list whose advance fits the base's width; if none fits,
    // the mark itself is drawn.
    for (const GlyphVariant& variant : f.variants(*mark, GlyphAxis::horizontal))
        if (variant.advance <= base.width)
            chosen = variant.glyph;
    // Over a lone glyph the accent goes where the font says; over anything else, the middle.
    double attach = base.width / 2;
    // The base counts as a lone glyph only when its list has one child and that child is a glyph
    // run of one glyph.
    if (base.children.size() == 1)
        if (auto* run = dynamic_cast<const GlyphRunDisplay*>(base.children.front().get());
            run && run->glyphs.size() == 1)
            attach = run->position.x + run->glyphs.front().origin.x +
                     run->font.topAccentAttachment(run->glyphs.front().glyph);
    const Rect ink = f.bounds(chosen);
    // Accents are drawn for bases as tall as accentBaseHeight; taller bases lift them.
    const double lift = base.ascent - std::min(base.ascent, f.constant(C::accentBaseHeight));
    auto run = std::make_unique<GlyphRunDisplay>(f, color);
    run->text = atom.nucleus;
    run->glyphs.push_back({chosen, Point{}});
    // The accent's ink is centred on the attachment point. The box keeps the base's width, so a
    // wide accent may reach past it.
    run->position = {attach - (ink.x0 + ink.x1) / 2, lift};
    run->width = f.advance(chosen);
    run->ascent = ink.y1;
    run->descent = -ink.y0;
    box.ascent = std::max(box.ascent, ink.y1 + lift);
    box.add(std::move(run));
    return box;
}

// Adds a rule over or under a wrapped list; only the overlined contents are cramped.
Box Layout::bar(const MathAtom& atom, Style style, const DynamicColor& color) {
    const MathFont& f = font(style);
    const bool over = atom.type == MathAtomType::overline;
    Box box =
        wrapped(atom.innerList, over ? style.crampedStyle() : style, color, SubListKind::inner);
    auto rule = std::make_unique<RuleDisplay>(color);
    rule->width = box.width;
    if (over) {
        const double gap = f.constant(C::overbarVerticalGap);
        const double thickness = f.constant(C::overbarRuleThickness);
        rule->position = {0, box.ascent + gap};
        rule->ascent = thickness;
        box.ascent += gap + thickness + f.constant(C::overbarExtraAscender);
    } else {
        const double gap = f.constant(C::underbarVerticalGap);
        const double thickness = f.constant(C::underbarRuleThickness);
        // The rule's bottom edge lies below the descent by the gap plus its thickness, so its top
        // sits one gap below the contents.
        rule->position = {0, -(box.descent + gap + thickness)};
        rule->ascent = thickness;
        box.descent += gap + thickness + f.constant(C::underbarExtraDescender);
    }
    box.add(std::move(rule));
    return box;
}

// Sets a table: every cell uses the table's own style, each column is as wide as its widest cell,
// and rows stack downwards from a first baseline at 0. The block is then centred on the axis.
Box Layout::table(const MathAtom& atom, Style style, const DynamicColor& color) {
    const MathFont& f = font(style);
    std::vector<std::vector<std::unique_ptr<ListDisplay>>> rows;
    std::vector<double> columnWidths;
    for (const auto& cells : atom.cells) {
        std::vector<std::unique_ptr<ListDisplay>> row;
        for (std::size_t column = 0; column < cells.size(); ++column) {
            row.push_back(list(cells[column], style, color));
            // Rows may have different numbers of cells; a column exists once any row reaches it.
            if (columnWidths.size() <= column)
                columnWidths.push_back(0);
            columnWidths[column] = std::max(columnWidths[column], row.back()->width);
        }
        rows.push_back(std::move(row));
    }
    Box box;
    // A table with no rows is an empty box of zero size.
    if (rows.empty())
        return box;
    const double baselineSkip = baselineSkipEm * f.size();
    const double lineSkip = lineSkipEm * f.size();
    double baseline = 0;
    double previousDescent = 0;
    double top = 0;
    std::vector<double> baselines;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        double ascent = 0;
        double descent = 0;
        for (const auto& cell : rows[i]) {
            ascent = std::max(ascent, cell->ascent);
            descent = std::max(descent, cell->descent);
        }
        // Example at size 20 (skip 24, lineskip 2): a depth of 6 over a height of 14 totals 20 ≤
        // 24, so the baselines are 24 apart. A depth of 10 over a height of 20 totals 30, so the
        // next baseline is 10 + 20 + 2 = 32 lower.
        if (i == 0)
            top = ascent;
        else if (previousDescent + ascent <= baselineSkip)
            baseline -= baselineSkip;
        else
            baseline -= previousDescent + ascent + lineSkip;
        baselines.push_back(baseline);
        previousDescent = descent;
    }
    // bottom is the last row's depth below its baseline; top is the first row's height.
    const double bottom = baseline - previousDescent;
    // The block is centred on the math axis, as TeX centres arrays.
    const double shift = f.constant(C::axisHeight) - (top + bottom) / 2;
    const double columnGap = columnGapEm * f.size();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        double x = 0;
        for (std::size_t column = 0; column < rows[i].size(); ++column) {
            // Cells sit at their column's left edge. The gap follows every column, but the width
            // below counts it only between columns.
            rows[i][column]->position = {x, baselines[i] + shift};
            x += columnWidths[column] + columnGap;
            // Cells join as plain parts rather than sub-lists, so the table's slot records none of
            // them.
            box.add(std::move(rows[i][column]));
        }
    }
    for (std::size_t column = 0; column < columnWidths.size(); ++column)
        box.width += columnWidths[column] + (column > 0 ? columnGap : 0);
    box.ascent = std::max(0.0, top + shift);
    box.descent = std::max(0.0, -(bottom + shift));
    return box;
}

// Places a superscript and subscript after a nucleus box using the font's shift constants, then
// widens the box to cover them plus spaceAfterScript. It is called only when at least one script
// exists.
void Layout::attachScripts(Box& box, const MathAtom& atom, Style style, const DynamicColor& color) {
    const MathFont& f = font(style);
    // Superscript and subscript styles share a size, so one font serves both for the baseline
    // drops.
    const MathFont& scriptFont = font(style.superscript());
    std::unique_ptr<ListDisplay> sup;
    std::unique_ptr<ListDisplay> sub;
    if (atom.superscript)
        sup = list(*atom.superscript, style.superscript(), color);
    if (atom.subscript)
        sub = list(*atom.subscript, style.subscript(), color);
    double up = 0;
    double down = 0;
    // A lone glyph starts both shifts at 0 and lets the constants decide. A larger box starts them
    // at its own top and bottom, less and plus the drops, so scripts follow a tall nucleus.
    if (!box.isCharacter) {
        up = box.ascent - scriptFont.constant(C::superscriptBaselineDropMax);
        down = box.descent + scriptFont.constant(C::subscriptBaselineDropMin);
    }
    // No superscript means a subscript is present. It is lowered by at least the standard shift,
    // and further until its top is no higher than subscriptTopMax.
    if (!sup) {
        down = std::max({down, f.constant(C::subscriptShiftDown),
                         sub->ascent - f.constant(C::subscriptTopMax)});
    } else {
        up = std::max(
            {up, f.constant(style.cramped ? C::superscriptShiftUpCramped : C::superscriptShiftUp),
             sup->descent + f.constant(C::superscriptBottomMin)});
        if (sub) {
            down = std::max(down, f.constant(C::subscriptShiftDown));
            // Example: up 350 with a superscript descent of 50 puts its bottom at 300, and a
            // subscript ascent of 300 with down 150 puts its top at 150, a gap of 150. A minimum
            // of 200 lowers the subscript to down 200. If superscriptBottomMaxWithSubscript is
            // 400, both then rise by 100 to up 450 and down 100, keeping the gap at 200.
            const double gap = (up - sup->descent) - (sub->ascent - down);
            const double minGap = f.constant(C::subSuperscriptGapMin);
            if (gap < minGap) {
                down += minGap - gap;
                const double lift =
                    f.constant(C::superscriptBottomMaxWithSubscript) - (up - sup->descent);
                if (lift > 0) {
                    up += lift;
                    down -= lift;
                }
            }
        }
    }
    // The nucleus width is recorded before the scripts widen the box, for the slot's nucleusEnd.
    box.nucleusWidth = box.width;
    double right = box.width;
    if (sup) {
        // Kerns move each script from the nucleus's right edge. A positive superscript kern clears
        // an overhang, and a negative subscript kern tucks the subscript under an italic letter.
        sup->position = {box.width + box.superscriptKern, up};
        right = std::max(right, sup->position.x + sup->width);
        box.ascent = std::max(box.ascent, up + sup->ascent);
        box.descent = std::max(box.descent, sup->descent - up);
        box.addList(std::move(sup), SubListKind::superscript);
    }
    if (sub) {
        sub->position = {box.width + box.subscriptKern, -down};
        right = std::max(right, sub->position.x + sub->width);
        box.ascent = std::max(box.ascent, sub->ascent - down);
        box.descent = std::max(box.descent, down + sub->descent);
        box.addList(std::move(sub), SubListKind::subscript);
    }
    // The box ends at whichever of nucleus and scripts reaches furthest, plus the space after
    // scripts.
    box.width = right + f.constant(C::spaceAfterScript);
}

// Centres limits above and below a display operator, over the widest of the three. The box becomes
// that wide, with no space added after it.
void Layout::attachLimits(Box& box, const MathAtom& atom, Style style, const DynamicColor& color) {
    const MathFont& f = font(style);
    std::unique_ptr<ListDisplay> upper;
    std::unique_ptr<ListDisplay> lower;
    double width = box.width;
    if (atom.superscript) {
        upper = list(*atom.superscript, style.superscript(), color);
        width = std::max(width, upper->width);
    }
    if (atom.subscript) {
        lower = list(*atom.subscript, style.subscript(), color);
        width = std::max(width, lower->width);
    }
    // The operator's italic correction, recovered from the subscript kern. Half of it moves the
    // upper limit right and the lower limit left; named operators have none.
    const double italic = -box.subscriptKern;
    const double opX = (width - box.width) / 2;
    // The operator's parts move first, so the limits are positioned directly in the widened box.
    box.shift(opX, 0);
    if (upper) {
        // The upper limit's baseline rises above the operator's top by the larger of the minimum
        // rise and the minimum gap plus the limit's depth. Example: top 800, rise 150, gap 100 and
        // depth 80 give 800 + 180 = 980.
        const double rise = box.ascent + std::max(f.constant(C::upperLimitBaselineRiseMin),
                                                  f.constant(C::upperLimitGapMin) + upper->descent);
        upper->position = {(width - upper->width) / 2 + italic / 2, rise};
        box.ascent = rise + upper->ascent;
        box.addList(std::move(upper), SubListKind::superscript);
    }
    if (lower) {
        // The lower limit mirrors this below the operator's bottom, using the limit's height in
        // place of its depth.
        const double drop = box.descent + std::max(f.constant(C::lowerLimitBaselineDropMin),
                                                   f.constant(C::lowerLimitGapMin) + lower->ascent);
        lower->position = {(width - lower->width) / 2 - italic / 2, -drop};
        box.descent = drop + lower->descent;
        box.addList(std::move(lower), SubListKind::subscript);
    }
    box.nucleusWidth = width;
    box.width = width;
}

} // namespace

// Resolves a colour name. Text starting with # goes to Color::fromHex; otherwise it must match one
// of the names below exactly, case included. Anything else gives no colour.
std::optional<Geometry::Color> mathColorNamed(std::string_view name) {
    if (!name.empty() && name.front() == '#')
        return Geometry::Color::fromHex(name);
    // LaTeX's colour names and values.
    struct Named {
        std::string_view name;
        Geometry::Color color;
    };
    static constexpr std::array<Named, 19> names{{
        {"black", {0, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"gray", {0.5, 0.5, 0.5, 1}},
        {"darkgray", {0.25, 0.25, 0.25, 1}},
        {"lightgray", {0.75, 0.75, 0.75, 1}},
        {"brown", {0.75, 0.5, 0.25, 1}},
        {"lime", {0.75, 1, 0, 1}},
        {"olive", {0.5, 0.5, 0, 1}},
        {"orange", {1, 0.5, 0, 1}},
        {"pink", {1, 0.75, 0.75, 1}},
        {"purple", {0.75, 0, 0.25, 1}},
        {"teal", {0, 0.5, 0.5, 1}},
        {"violet", {0.5, 0, 0.5, 1}},
    }};
    for (const Named& entry : names)
        if (entry.name == name)
            return entry.color;
    return std::nullopt;
}

// A typesetter without a text layout stops the program at once, because characters the math font
// lacks and error messages are both set through it.
Typesetter::Typesetter(MathFont font, std::shared_ptr<const Geometry::TextLayout> textLayout)
    : font_(std::move(font)), textLayout_(std::move(textLayout)) {
    if (!textLayout_)
        Common::fatal("The typesetter needs a text layout");
}

// The semantic label colour, for callers that need a text colour.
Geometry::DynamicColor Typesetter::defaultTextColor() {
    return Geometry::semanticColor(Geometry::SemanticColor::label);
}

std::shared_ptr<const ListDisplay> Typesetter::typeset(const MathList& list, MathStyle style,
                                                       const DynamicColor& textColor) const {
    // A fresh Layout per call scales the font to the script sizes again each time; top-level lists
    // start uncramped.
    Layout layout(font_, *textLayout_);
    return layout.list(list, Style{style, false}, textColor);
}

std::shared_ptr<const ListDisplay> Typesetter::typesetLatex(std::string_view latex, MathStyle style,
                                                            const DynamicColor& textColor) const {
    std::string error;
    // A parse failure yields a display of the error message at the base font size, given the
    // requested style and colour as a formula would be.
    if (auto list = buildMathList(latex, &error))
        return typeset(*list, style, textColor);
    auto display = errorDisplay(std::move(error), font_.size(), *textLayout_);
    display->style = style;
    display->textColor = textColor;
    return display;
}

} // namespace MathKit
