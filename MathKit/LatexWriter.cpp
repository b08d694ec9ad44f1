/*
 * Writes a MathList out as LaTeX text. toLatex makes one Writer, whose list method groups runs of
 * one font style under a font command or \text{…} and hands each atom to atom. atom writes the
 * atom's command and its nested lists through braced, then its scripts. All output passes through
 * raw or word, which share the afterWord_ flag so that a letter following a command word is kept
 * apart by a space. Symbol, delimiter, space and accent commands come from the detail lookups.
 */
#include "MathKit/MathListBuilder.h"

#include "MathKit/Symbols.h"

namespace MathKit {

namespace {

// Only ASCII letters count, so a character outside ASCII after a command gets no separating space.
bool startsWithAsciiLetter(std::string_view text) {
    return !text.empty() &&
           ((text[0] >= 'a' && text[0] <= 'z') || (text[0] >= 'A' && text[0] <= 'Z'));
}

std::string_view fontCommand(FontStyle style) {
    switch (style) {
    case FontStyle::normal:
        return "\\mathnormal";
    case FontStyle::roman:
        return "\\mathrm";
    case FontStyle::bold:
        return "\\textbf";
    case FontStyle::text:
        return "\\text";
    }
    // Reached only by a value outside the enumerators.
    return "\\mathnormal";
}

std::string_view styleCommand(MathStyle style) {
    switch (style) {
    case MathStyle::display:
        return "\\displaystyle";
    case MathStyle::text:
        return "\\textstyle";
    case MathStyle::script:
        return "\\scriptstyle";
    case MathStyle::scriptScript:
        return "\\scriptscriptstyle";
    }
    return "\\displaystyle";
}

// Characters with a meaning in text mode, written escaped.
bool escapedInText(std::string_view nucleus) {
    return nucleus == "{" || nucleus == "}" || nucleus == "$" || nucleus == "%" || nucleus == "&" ||
           nucleus == "#" || nucleus == "_";
}

// An atom that text mode can hold: a character or a space, with nothing nested.
bool fitsInText(const MathAtom& atom) {
    // Any nested list makes the atom unfit, since \text{…} holds no math structure. Scripts are
    // not checked here, because textRun writes them after the closing brace.
    bool plain = atom.numerator.empty() && atom.denominator.empty() && !atom.radicand &&
                 !atom.degree && atom.innerList.empty() && atom.cells.empty();
    if (!plain)
        return false;
    // A space fits only when its width has a named command; in text, a width without one could not
    // be written.
    if (atom.type == MathAtomType::space)
        return !detail::commandForSpaceWidth(atom.spaceWidth).empty();
    // Backslash, caret, tilde and whitespace nuclei are kept out of text runs, as in LaTeX text
    // they either have a meaning of their own or are collapsed as blanks.
    return atom.type == MathAtomType::ordinary && !atom.nucleus.empty() && atom.nucleus != "\\" &&
           atom.nucleus != "^" && atom.nucleus != "~" && atom.nucleus != " " &&
           atom.nucleus != "\t" && atom.nucleus != "\r" && atom.nucleus != "\n" &&
           atom.nucleus != "\r\n";
}

class Writer {
public:
    // Moves the written text out; each Writer in this file is read this way once, at its end.
    std::string take() { return std::move(out_); }

    // `bare`: the list stands alone in braces (or is the whole text), so a list that is only
    // a table may be written as its rows without braces of its own.
    void list(const MathList& list, FontStyle ambient, bool bare) {
        const auto& atoms = list.atoms;
        // A bare list holding only a table in the ambient font and without scripts is written as
        // its rows, without the braces that atom adds around a table.
        if (bare && atoms.size() == 1 && atoms[0].type == MathAtomType::table &&
            atoms[0].fontStyle == ambient && !atoms[0].hasScripts()) {
            rows(atoms[0]);
            return;
        }
        std::size_t i = 0;
        while (i < atoms.size()) {
            // Atoms in the ambient font are written one by one. A change of font opens one group
            // for the whole run in that font, so three roman letters become \mathrm{abc}.
            FontStyle style = atoms[i].fontStyle;
            if (style == ambient) {
                atom(atoms[i], ambient);
                ++i;
            } else if (style == FontStyle::text) {
                if (!fitsInText(atoms[i])) {
                    // Only lists made by hand hold these; write them in the surrounding font.
                    atom(atoms[i], ambient);
                    ++i;
                    continue;
                }
                // textRun consumes at least this atom, since it fits, and returns the index after
                // the run.
                i = textRun(atoms, i, ambient);
            } else {
                word(fontCommand(style));
                raw("{");
                // Atoms inside the group take the group's style as their ambient, so their nested
                // lists in that style do not repeat the command.
                for (; i < atoms.size() && atoms[i].fontStyle == style; ++i)
                    atom(atoms[i], style);
                raw("}");
            }
        }
    }

private:
    std::string out_;
    bool afterWord_ = false;

    void raw(std::string_view text) {
        if (text.empty())
            return;
        // A letter straight after a command word would lengthen the command.
        if (afterWord_ && startsWithAsciiLetter(text))
            out_ += ' ';
        out_ += text;
        // Any raw text ends a command word; word sets the flag again after calling this.
        afterWord_ = false;
    }

    void word(std::string_view command) {
        raw(command);
        // Only a command of the form backslash-plus-letters needs the guard; a control symbol such
        // as \, ends at its one character.
        afterWord_ = command.size() > 1 && startsWithAsciiLetter(command.substr(1));
    }

    void command(std::string_view name) {
        std::string text = "\\";
        text += name;
        word(text);
    }

    void braced(const MathList& list, FontStyle ambient) {
        raw("{");
        // Nested lists are bare, so a script or slot that is only a table is written as {rows}.
        this->list(list, ambient, true);
        raw("}");
    }

    void scripts(const MathAtom& atom, FontStyle ambient) {
        if (atom.subscript) {
            // Scripts are always braced, even a single character: x_{1}, not x_1.
            raw("_");
            braced(*atom.subscript, ambient);
        }
        if (atom.superscript) {
            raw("^");
            braced(*atom.superscript, ambient);
        }
    }

    void rows(const MathAtom& table) {
        // Rows are separated by \\, with none after the last.
        for (std::size_t r = 0; r < table.cells.size(); ++r) {
            if (r > 0)
                raw("\\\\");
            // One column is all line breaks make; further cells of a hand-made table follow
            // in the same row.
            for (const MathList& cell : table.cells[r])
                list(cell, table.fontStyle, false);
        }
    }

    // Writes \text{…} for the run of text atoms from `i`; a run ends after an atom with
    // scripts, which follow outside the braces. Returns the index after the run.
    std::size_t textRun(const std::vector<MathAtom>& atoms, std::size_t i, FontStyle ambient) {
        word("\\text");
        raw("{");
        bool afterBlank = false;
        // last holds the final atom of the run, whose scripts are written after the closing brace.
        std::size_t last = i;
        for (; i < atoms.size() && atoms[i].fontStyle == FontStyle::text && fitsInText(atoms[i]);
             ++i) {
            const MathAtom& a = atoms[i];
            last = i;
            if (a.type == MathAtomType::space) {
                // A blank after a blank or a command word would be swallowed.
                if (a.spaceWidth == 6 && !afterBlank && !afterWord_) {
                    raw(" ");
                    afterBlank = true;
                } else {
                    command(detail::commandForSpaceWidth(a.spaceWidth));
                    afterBlank = false;
                }
            } else {
                if (escapedInText(a.nucleus)) {
                    raw("\\");
                    raw(a.nucleus);
                } else {
                    raw(a.nucleus);
                }
                afterBlank = false;
            }
            // An atom with scripts ends the run so its scripts can follow the brace. i is stepped
            // past it by hand, because break skips the loop's own increment.
            if (a.hasScripts()) {
                ++i;
                break;
            }
        }
        raw("}");
        // Only the run's last atom can carry scripts, as any earlier one would have ended the run.
        scripts(atoms[last], ambient);
        return i;
    }

    void atom(const MathAtom& a, FontStyle ambient) {
        using T = MathAtomType;
        switch (a.type) {
        case T::fraction:
            // A fraction without a rule whose delimiters are parentheses is written as \binom;
            // every other fraction is written as \frac.
            if (!a.hasRule && a.leftDelimiter == "(" && a.rightDelimiter == ")")
                word("\\binom");
            else
                word("\\frac");
            braced(a.numerator, ambient);
            braced(a.denominator, ambient);
            break;
        case T::radical:
            word("\\sqrt");
            if (a.degree) {
                // The degree is written into a separate Writer first, so its text can be searched
                // for ']' before the brackets are chosen.
                Writer inner;
                inner.list(*a.degree, ambient, true);
                std::string degree = inner.take();
                // A "]" of the degree itself must not end it.
                bool guard = degree.find(']') != std::string::npos;
                raw(guard ? "[{" : "[");
                raw(degree);
                raw(guard ? "}]" : "]");
            }
            // A radical without a radicand is written with empty braces.
            braced(a.radicand ? *a.radicand : MathList(), ambient);
            break;
        case T::inner: {
            word("\\left");
            // Both boundaries go through delimiter, so a missing one is written as \left. or
            // \right.
            delimiter(a.leftBoundary);
            list(a.innerList, ambient, true);
            word("\\right");
            delimiter(a.rightBoundary);
            break;
        }
        case T::underline:
            word("\\underline");
            braced(a.innerList, ambient);
            break;
        case T::overline:
            word("\\overline");
            braced(a.innerList, ambient);
            break;
        case T::accent: {
            std::string_view name = detail::commandForAccentMark(a.nucleus);
            if (name.empty()) {
                // An accent whose mark has no command is written as its list alone, without the
                // mark or braces.
                list(a.innerList, ambient, false);
            } else {
                command(name);
                braced(a.innerList, ambient);
            }
            break;
        }
        case T::color:
            word("\\color");
            raw("{");
            // The colour text is written as it stands, without escaping.
            raw(a.color);
            raw("}");
            braced(a.innerList, ambient);
            break;
        case T::style:
            // A style atom is only its switch command; it holds no list.
            word(styleCommand(a.mathStyle));
            break;
        case T::space: {
            std::string_view name = detail::commandForSpaceWidth(a.spaceWidth);
            // A width without a named command is written as \, .
            command(name.empty() ? "," : name);
            break;
        }
        case T::table:
            // A table inside a list gets braces of its own, so its row breaks stay within it.
            raw("{");
            rows(a);
            raw("}");
            break;
        case T::boundary:
            delimiter(a.nucleus);
            break;
        default:
            character(a);
            break;
        }
        // Scripts follow every kind of atom, after its own text.
        scripts(a, ambient);
    }

    void delimiter(std::string_view nucleus) {
        std::string_view written = detail::writtenDelimiter(nucleus);
        if (written.empty())
            written = ".";
        // A delimiter written as a command sets the word flag, so a letter after it is kept apart.
        if (written.front() == '\\')
            word(written);
        else
            raw(written);
    }

    void character(const MathAtom& a) {
        std::string_view nucleus = a.nucleus;
        bool isOperator =
            a.type == MathAtomType::binaryOperator || a.type == MathAtomType::unaryOperator;
        // The Unicode minus of an operator is written as ASCII '-', and a unary operator is looked
        // up as binary, so both find the same symbol.
        if (isOperator && nucleus == "−")
            nucleus = "-";
        MathAtomType type =
            a.type == MathAtomType::unaryOperator ? MathAtomType::binaryOperator : a.type;
        // Plain ASCII characters stay as typed ("<" rather than \lt).
        if (nucleus.size() == 1 && static_cast<unsigned char>(nucleus[0]) < 0x80) {
            auto plain = detail::characterAtom(nucleus);
            // The ASCII character is written plainly only when characterAtom builds an atom of the
            // same type from it and gives no replacement nucleus.
            if (plain && plain->type == type && plain->nucleus.empty()) {
                raw(nucleus);
                return;
            }
        }
        // Otherwise a symbol command matching the type and nucleus is used; failing that, the
        // nucleus text itself is written.
        if (const detail::Symbol* symbol = detail::symbolForAtom(type, nucleus)) {
            command(symbol->command);
            return;
        }
        if (nucleus.empty()) {
            // An empty base for scripts.
            raw("{}");
            return;
        }
        raw(nucleus);
    }
};

} // namespace

std::string toLatex(const MathList& list) {
    Writer writer;
    // The whole text starts in the normal font and counts as bare, so a list that is a lone table
    // is written as its rows.
    writer.list(list, FontStyle::normal, true);
    return writer.take();
}

} // namespace MathKit
