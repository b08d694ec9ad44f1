/*
 * Turns a math list, LaTeX text, or text with $-delimited formulas into the words a listener
 * hears, taking every word from the "SpokenMath" string table. The public entries set a
 * thread-local reading style through StyleScope and build and finalise lists where needed. They
 * then hand the list to spokenList, which walks the atoms left to right, joins digit runs, spots
 * mixed numbers and text-mode words, and appends atomText for everything else. atomText wraps
 * nucleusText in script phrases, and nucleusText recurses into fractions, roots, brackets and
 * tables through spokenList again. spokenField reads a list twice, once as it is and once with a
 * marker atom at the caret, and splits the second reading at the marker.
 */
#include "MathKit/SpokenMath.h"

#include "MathKit/MathListBuilder.h"
#include "foundation/StringTables.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

namespace MathKit {

namespace {

// Every key passed to word and phrase below is looked up in this table, so a new spoken word needs
// its key added there too.
constexpr std::string_view table = "SpokenMath";

// The style of the reading under way; set by the public entries, so the recursive helpers need
// not pass it along.
thread_local SpokenStyle currentStyle = SpokenStyle::screenReader;

// Holds the style for one public call and puts the previous style back when destroyed. A nested
// call (spokenMarkup into spokenLatex) or an exception therefore leaves the caller's style intact,
// and deleted copying restores it exactly once.
class StyleScope {
public:
    explicit StyleScope(SpokenStyle style) : saved_(currentStyle) { currentStyle = style; }
    ~StyleScope() { currentStyle = saved_; }
    StyleScope(const StyleScope&) = delete;
    StyleScope& operator=(const StyleScope&) = delete;

private:
    SpokenStyle saved_;
};

// A table entry without arguments, such as "plus" or "emptyField".
std::string word(std::string_view key) {
    return Common::localizedFormat(table, key);
}

// A table entry with its arguments filled in the order given; for "over" the numerator comes
// first.
std::string phrase(std::string_view key, std::initializer_list<Common::FormatArgument> arguments) {
    return Common::localizedString(table, key, arguments);
}

// Appends with one blank between words.
void append(std::string& out, std::string_view words) {
    if (words.empty())
        return;
    // Adds no blank at the start of the result or after one that already ends in a blank, so
    // blanks are never doubled. The words themselves are not trimmed.
    if (!out.empty() && out.back() != ' ')
        out += ' ';
    out += words;
}

// The value of a list holding one plain number atom (no scripts), if it is a whole number.
std::optional<std::int64_t> wholeNumber(const MathList& list) {
    // Two digit atoms in one list give none, and so does any script on the atom.
    if (list.atoms.size() != 1)
        return std::nullopt;
    const MathAtom& atom = list.atoms.front();
    if (atom.type != MathAtomType::number || atom.superscript || atom.subscript)
        return std::nullopt;
    std::int64_t value = 0;
    const auto& text = atom.nucleus;
    // The whole nucleus must parse: "3.25" stops at the dot and twenty nines overflow, and both
    // give none rather than a partial value.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A lone ° or ∘ of any type counts, so both \degree and \circ in a superscript read as degrees.
bool isDegreeSign(const MathList& list) {
    return list.atoms.size() == 1 &&
           (list.atoms.front().nucleus == "°" || list.atoms.front().nucleus == "∘");
}

// A nucleus with no word here, such as ∓ or ∪, is read as written.
std::string operatorWord(const std::string& nucleus) {
    if (nucleus == "+")
        return word("plus");
    if (nucleus == "-" || nucleus == "−")
        return word("minus");
    if (nucleus == "×" || nucleus == "·" || nucleus == "*" || nucleus == "∗")
        return word("times");
    if (nucleus == "÷" || nucleus == "/")
        return word("dividedBy");
    if (nucleus == "±")
        return word("plusOrMinus");
    return nucleus;
}

std::string relationWord(const std::string& nucleus) {
    if (nucleus == "=")
        return word("equals");
    if (nucleus == "<")
        return word("lessThan");
    if (nucleus == ">")
        return word("greaterThan");
    if (nucleus == "≤")
        return word("lessOrEqual");
    if (nucleus == "≥")
        return word("greaterOrEqual");
    if (nucleus == "≠")
        return word("notEqual");
    if (nucleus == "≈")
        return word("approximately");
    return nucleus;
}

// Braces and round and square brackets share the open and close words. Other delimiters such as ⟨
// come back as written, and the empty boundary of \left. comes back empty.
std::string bracketWord(const std::string& nucleus) {
    if (nucleus == "(" || nucleus == "[" || nucleus == "{")
        return word("openBracket");
    if (nucleus == ")" || nucleus == "]" || nucleus == "}")
        return word("closeBracket");
    return nucleus;
}

// A fraction of two whole numbers by its name: "one half", "3 quarters"; none for others.
std::optional<std::string> namedFraction(std::int64_t numerator, std::int64_t denominator) {
    // Only these denominators have names; 11 and anything above 12 get the "over" reading.
    static constexpr std::int64_t named[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12};
    bool known = false;
    for (auto d : named)
        known = known || d == denominator;
    // A zero or negative numerator has no name. 1/3 gives the word "unitFraction3", and 3/4 gives
    // the phrase "fraction4" filled with 3.
    if (!known || numerator < 1)
        return std::nullopt;
    const std::string d = std::to_string(denominator);
    if (numerator == 1)
        return word("unitFraction" + d);
    return phrase("fraction" + d, {numerator});
}

// Declared ahead because fractionText and nucleusText recurse into it.
std::string spokenList(const MathList& list);

// Both sides are read before a case is chosen, even when a named form is returned.
std::string fractionText(const MathAtom& atom) {
    const std::string numerator = spokenList(atom.numerator);
    const std::string denominator = spokenList(atom.denominator);
    // A fraction drawn without a rule is read with the "choose" phrase.
    if (!atom.hasRule)
        return phrase("choose", {numerator, denominator});
    // One half is named in both styles, before the style is checked.
    if (wholeNumber(atom.numerator) == 1 && wholeNumber(atom.denominator) == 2)
        return word("oneHalf");
    // Only the aloud style names other fractions: with n = 3 and d = 4 it returns the "fraction4"
    // phrase, while a screen reader still hears "3 over 4".
    if (currentStyle == SpokenStyle::aloud) {
        const auto n = wholeNumber(atom.numerator);
        const auto d = wholeNumber(atom.denominator);
        if (n && d)
            if (auto named = namedFraction(*n, *d))
                return *named;
    }
    return phrase("over", {numerator, denominator});
}

// The atom without its scripts.
std::string nucleusText(const MathAtom& atom) {
    switch (atom.type) {
    case MathAtomType::number:
        return atom.nucleus;
    case MathAtomType::variable:
    case MathAtomType::ordinary:
        // π reads by name whether it arrives as a variable (\pi) or as an ordinary atom.
        if (atom.nucleus == "π")
            return word("pi");
        if (atom.nucleus == "%")
            return word("percent");
        // The unknown of an early-math sum: "2 plus 2 equals what".
        if (atom.nucleus == "?")
            return word("unknown");
        return atom.nucleus;
    case MathAtomType::binaryOperator:
    case MathAtomType::unaryOperator:
        return operatorWord(atom.nucleus);
    case MathAtomType::relation:
        return relationWord(atom.nucleus);
    case MathAtomType::open:
        return bracketWord(atom.nucleus);
    case MathAtomType::close:
        return bracketWord(atom.nucleus);
    case MathAtomType::fraction:
        return fractionText(atom);
    // A missing radicand reads as empty text, so the phrase still forms.
    case MathAtomType::radical: {
        const std::string radicand = atom.radicand ? spokenList(*atom.radicand) : std::string();
        // No degree or an empty one gives a square root and degree 3 gives a cube root; any other
        // degree is read out in full.
        if (!atom.degree || atom.degree->empty())
            return phrase("squareRoot", {radicand});
        if (wholeNumber(*atom.degree) == 3)
            return phrase("cubeRoot", {radicand});
        return phrase("root", {spokenList(*atom.degree), radicand});
    }
    case MathAtomType::inner: {
        const std::string inside = spokenList(atom.innerList);
        // Only a pair of bars names an absolute value. Any other pair becomes bracket words around
        // the inside, and append drops the empty word of a missing boundary.
        if (atom.leftBoundary == "|" && atom.rightBoundary == "|")
            return phrase("absoluteValue", {inside});
        std::string out = bracketWord(atom.leftBoundary);
        append(out, inside);
        append(out, bracketWord(atom.rightBoundary));
        return out;
    }
    case MathAtomType::underline:
    case MathAtomType::overline:
    case MathAtomType::accent:
    case MathAtomType::color:
        return spokenList(atom.innerList);
    case MathAtomType::placeholder:
        return word("blank");
    // Cells of a row join with blanks, and the rowBreak word goes in only when both the text so
    // far and the new row are non-empty, so empty rows leave no trace.
    case MathAtomType::table: {
        std::string out;
        for (const auto& row : atom.cells) {
            std::string line;
            for (const auto& cell : row)
                append(line, spokenList(cell));
            if (!out.empty() && !line.empty())
                out += word("rowBreak");
            append(out, line);
        }
        return out;
    }
    case MathAtomType::largeOperator:
        // Function names as words ("sine"); others (a sum sign) as written.
        if (atom.nucleus == "sin" || atom.nucleus == "cos" || atom.nucleus == "tan" ||
            atom.nucleus == "tg" || atom.nucleus == "cot" || atom.nucleus == "ctg")
            return word(atom.nucleus);
        return atom.nucleus;
    case MathAtomType::punctuation:
    case MathAtomType::boundary:
        return atom.nucleus;
    // Spaces and style changes read as nothing, which append then drops.
    case MathAtomType::space:
    case MathAtomType::style:
        return {};
    }
    // Reached only for a type value the switch does not name; the nucleus is read as written.
    return atom.nucleus;
}

// The atom with its scripts: "2 squared", "135 degrees", "x sub 1".
std::string atomText(const MathAtom& atom) {
    // The subscript wraps the nucleus first and the superscript wraps that, so x_1^2 is the
    // "squared" phrase around "x sub 1".
    std::string text = nucleusText(atom);
    // Empty scripts are ignored, so x^{} reads as x.
    if (atom.subscript && !atom.subscript->empty())
        text = phrase("subscript", {text, spokenList(*atom.subscript)});
    if (atom.superscript && !atom.superscript->empty()) {
        const MathList& power = *atom.superscript;
        // Only the number 1 takes the singular degree phrase; 135 and x take "degrees".
        if (isDegreeSign(power))
            text = phrase(atom.type == MathAtomType::number && atom.nucleus == "1" ? "oneDegree"
                                                                                   : "degrees",
                          {text});
        else if (wholeNumber(power) == 2)
            text = phrase("squared", {text});
        else if (wholeNumber(power) == 3)
            text = phrase("cubed", {text});
        else
            text = phrase("power", {text, spokenList(power)});
    }
    return text;
}

// A whole number followed directly by a fraction of two whole numbers reads as a mixed number.
std::optional<std::string> mixedNumber(const MathAtom& whole, const MathAtom& fraction) {
    // Scripts on either atom, or a fraction without a rule, stop the mixed reading, and the two
    // atoms are then read separately.
    if (whole.type != MathAtomType::number || whole.superscript || whole.subscript ||
        fraction.type != MathAtomType::fraction || !fraction.hasRule || fraction.superscript ||
        fraction.subscript)
        return std::nullopt;
    const auto numerator = wholeNumber(fraction.numerator);
    const auto denominator = wholeNumber(fraction.denominator);
    if (!numerator || !denominator)
        return std::nullopt;
    // This applies in both styles, unlike fractionText. Numbers are spelled from their parsed
    // values, and 1/2 here takes the word "unitFraction2", not "oneHalf".
    std::string part =
        namedFraction(*numerator, *denominator)
            .value_or(phrase("over", {std::to_string(*numerator), std::to_string(*denominator)}));
    return phrase("mixedNumber", {whole.nucleus, part});
}

// The digits before a number with a script belong to it: "135^{\circ}" is 13 and 5° as
// atoms, but 135 degrees to a listener.
std::vector<MathAtom> joinedNumbers(const std::vector<MathAtom>& atoms) {
    // A number joins the one before it when that one has no scripts and the same font style. The
    // merged atom keeps the later atom's scripts, so 13 and 5° become 135°. In 2^3 4 the 4 stays
    // apart.
    std::vector<MathAtom> joined;
    joined.reserve(atoms.size());
    for (const MathAtom& atom : atoms) {
        if (!joined.empty() && atom.type == MathAtomType::number &&
            joined.back().type == MathAtomType::number && !joined.back().superscript &&
            !joined.back().subscript && joined.back().fontStyle == atom.fontStyle) {
            MathAtom merged = atom;
            merged.nucleus = joined.back().nucleus + atom.nucleus;
            joined.back() = std::move(merged);
            continue;
        }
        joined.push_back(atom);
    }
    return joined;
}

std::string spokenList(const MathList& list) {
    std::string out;
    // Digits are joined before mixed numbers are looked for, so 12\frac{1}{2} has 12 as its whole
    // part.
    const std::vector<MathAtom> atoms = joinedNumbers(list.atoms);
    // Text-mode letters spell a word: they join without blanks.
    bool inText = false;
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        const MathAtom& atom = atoms[i];
        // A mixed number uses up both atoms: i skips the fraction, and any text word in progress
        // ends.
        if (i + 1 < atoms.size()) {
            if (auto mixed = mixedNumber(atom, atoms[i + 1])) {
                append(out, *mixed);
                ++i;
                inText = false;
                continue;
            }
        }
        // A text-mode atom with a script reads like any other atom and breaks the word.
        const bool text = atom.fontStyle == FontStyle::text && atom.type != MathAtomType::space &&
                          !atom.superscript && !atom.subscript;
        // Letters after a word's first one are glued on raw, not through atomText, so a "?" inside
        // a word stays as written.
        if (text && inText) {
            out += atom.nucleus;
            continue;
        }
        // A text-mode space ends the word and says nothing; the next letter then opens a new word
        // through append, which supplies the blank.
        if (atom.type == MathAtomType::space && atom.fontStyle == FontStyle::text) {
            inText = false;
            continue;
        }
        // The first text letter opens a word through append; any other atom closes it.
        inText = text;
        append(out, atomText(atom));
    }
    return out;
}

} // namespace

// No StyleScope is made here, so the reading uses this thread's current style, which is
// screenReader unless a public entry has set another.
std::string spokenText(const MathList& list) {
    return spokenList(list);
}

std::string spokenLatex(std::string_view latex, SpokenStyle style) {
    const StyleScope scope(style);
    // The list is finalised before it is read.
    if (auto list = buildMathList(latex))
        return spokenText(list->finalized());
    return std::string(latex);
}

std::string spokenMarkup(std::string_view text, SpokenStyle style) {
    const StyleScope scope(style);
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        // \$ becomes a plain $ and never opens a formula.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '$') {
            out += "$";
            i += 2;
            continue;
        }
        if (text[i] != '$') {
            out += text[i++];
            continue;
        }
        // $$ is tried before $, and only the same sign closes the formula: in "$$a$b$$" the
        // formula is "a$b".
        const std::string_view delimiter = text.substr(i, 2) == "$$" ? "$$" : "$";
        const std::size_t start = i + delimiter.size();
        const std::size_t end = text.find(delimiter, start);
        // An unclosed sign is kept, with everything after it, as written, and the scan stops.
        if (end == std::string_view::npos) {
            out += text.substr(i);
            break;
        }
        // spokenLatex opens its own scope with the same style, and that scope restores this one
        // when it ends.
        out += spokenLatex(text.substr(start, end - start), style);
        i = end + delimiter.size();
    }
    return out;
}

SpokenField spokenField(const MathList& list, const IndexPath& caret) {
    SpokenField field;
    // The content comes from a finalised copy, and an empty reading becomes the "emptyField" word.
    field.content = spokenText(list.finalized());
    if (field.content.empty())
        field.content = word("emptyField");

    // A marker atom at the caret, read with the rest, splits the words where the caret is; a
    // caret inside a fraction or a root is then read inside it too.
    static const std::string marker = "\x1f";
    // The marker goes into a copy, so the caller's list is not changed.
    MathList marked = list;
    MathList* current = &marked;
    // Each step picks an atom by index and then a list inside it through subList. An index past
    // the end, or no such list, returns the content with the caret left empty.
    for (const auto& step : caret.steps) {
        if (step.atom >= current->atoms.size())
            return field;
        current = subList(current->atoms[step.atom], step.list);
        if (!current)
            return field;
    }
    // A caret index past the end is clamped, so it reads as the end.
    const auto at = std::min(caret.index, current->atoms.size());
    current->atoms.insert(current->atoms.begin() + static_cast<std::ptrdiff_t>(at),
                          MathAtom::make(MathAtomType::ordinary, marker));
    const std::string spoken = spokenText(marked.finalized());
    const auto split = spoken.find(marker);
    // If the marker is not in the reading, the caret stays empty.
    if (split == std::string::npos)
        return field;
    // Removes the blanks that append put on either side of the marker.
    auto trimmed = [](std::string text) {
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        while (!text.empty() && text.front() == ' ')
            text.erase(text.begin());
        return text;
    };
    const std::string before = trimmed(spoken.substr(0, split));
    const std::string after = trimmed(spoken.substr(split + marker.size()));
    // Nothing before the marker means the start and nothing after it means the end. Otherwise the
    // caret is told by all the words before the marker, which for a caret inside a fraction end
    // partway through that fraction's phrase.
    if (before.empty())
        field.caret = word("caretAtStart");
    else if (after.empty())
        field.caret = word("caretAtEnd");
    else
        field.caret = phrase("caretAfter", {before});
    return field;
}

} // namespace MathKit
