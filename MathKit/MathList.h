#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MathKit {

enum class MathAtomType {
    number,
    variable,
    // Any character without a more specific role ("|", "!", emoji, text-mode letters).
    ordinary,
    largeOperator,
    binaryOperator,
    unaryOperator,
    relation,
    open,
    close,
    fraction,
    radical,
    punctuation,
    // An empty box the learner has still to fill (\square).
    placeholder,
    inner,
    underline,
    overline,
    accent,
    boundary,
    space,
    style,
    color,
    table,
};

// The type's name as used in descriptions: "number", "binaryOperator", "color", …
std::string_view typeName(MathAtomType type) noexcept;

// The font an atom is set in. Commands taking a font apply it to every atom built inside
// their argument, nested lists included.
enum class FontStyle {
    normal, // math italic letters, upright digits
    roman,  // \mathrm
    bold,   // \textbf, \bf, \mathbf
    text,   // \text: upright text, blanks kept
};

// The switch a style atom makes for the atoms after it.
enum class MathStyle { display, text, script, scriptScript };

struct MathAtom;

// An ordered list of atoms. A plain value: copying copies every nested list.
class MathList {
public:
    MathList() = default;
    explicit MathList(std::vector<MathAtom> atoms);

    std::vector<MathAtom> atoms;

    bool empty() const noexcept { return atoms.empty(); }

    // A new list where adjacent script-less number atoms of one font are fused into one atom
    // and binary operators in unary position (at the start or end, after an operator, a
    // relation, an open bracket or punctuation) become unary operators; the same is done in
    // every nested list.
    MathList finalized() const;

    // The atoms' descriptions in brackets, for logs and test failures.
    std::string description() const;

    bool operator==(const MathList& other) const;
};

// One atom. Which fields matter depends on `type`; the others keep their defaults, and
// equality compares every field.
struct MathAtom {
    MathAtomType type = MathAtomType::ordinary;
    // UTF-8. Numbers: digits and "."; operators "+", "-", "×", "÷", "*", "/", "±", "·";
    // brackets "(" ")" "[" "]"; "π" for \pi; empty for fractions, radicals, inner, colour,
    // style, table, space and placeholder atoms; the accent's combining mark for accents.
    std::string nucleus;
    FontStyle fontStyle = FontStyle::normal;
    std::optional<MathList> superscript;
    std::optional<MathList> subscript;

    bool hasScripts() const noexcept { return superscript || subscript; }

    // fraction
    MathList numerator;
    MathList denominator;
    bool hasRule = true;        // false for \binom
    std::string leftDelimiter;  // "(" for \binom, otherwise empty
    std::string rightDelimiter; // ")" for \binom, otherwise empty

    // radical: the radicand is absent only in lists made by hand, the builder always sets it
    std::optional<MathList> radicand;
    std::optional<MathList> degree;

    // inner (\left … \right), underline, overline, accent, color: the enclosed list
    MathList innerList;
    // inner: the boundary delimiters as typeset ("(", ")", "[", "|", "{", "⟨", …); empty for
    // the invisible "." boundary
    std::string leftBoundary;
    std::string rightBoundary;

    // color: the colour as written (a name or "#rrggbb")
    std::string color;

    // style
    MathStyle mathStyle = MathStyle::display;

    // space: width in mu (18 mu = 1 em): \, 3, \: 4, \; 5, \! -3, \ and ~ 6, \quad 18,
    // \qquad 36; text-mode blanks are 6
    int spaceWidth = 0;

    // table: rows of cells; line breaks (\\) make a one-column table
    std::vector<std::vector<MathList>> cells;

    // The type's name, followed by a blank and the nucleus when there is one ("relation =").
    std::string description() const;

    bool operator==(const MathAtom& other) const = default;

    // Convenience constructor for atoms that are only a type and a nucleus.
    static MathAtom make(MathAtomType type, std::string nucleus);
};

} // namespace MathKit
