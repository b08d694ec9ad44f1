/*
 * Parses a LaTeX math string into a `MathList`, refusing what it cannot represent with a reason.
 * `buildMathList` checks the UTF-8, then a `Builder` splits the input into grapheme clusters and
 * walks them with one cursor, `pos_`, by recursive descent. `parseList` reads items up to its
 * terminator, `parseItem` dispatches to groups, commands or characters, and the append functions
 * build atoms, calling `parseArgument` or `parseList` for nested lists. Two depth counters bound
 * the recursion, and `font_` gives the font stamped on every new atom; font and text commands set
 * it and restore it afterwards. The list comes back as parsed, without `finalized` being called.
 */
#include "MathKit/MathListBuilder.h"

#include "MathKit/Symbols.h"
#include "foundation/Text.h"

#include <unicode/uchar.h>

#include <utility>
#include <vector>

namespace MathKit {

namespace {

using detail::characterAtom;

// Thrown for every parse failure; `buildMathList` passes the reason on to its caller.
struct BuildError {
    std::string reason;
};

// Groups and arguments that only group (font commands, plain braces) nest no list, so they
// have a separate, larger allowance; the writer adds at most a few of them per list level.
constexpr std::size_t maxGroupDepth = 4 * maxNestingDepth;

// Only one-byte clusters qualify, so an "a" carrying a combining mark, which is one grapheme, is
// not a letter here.
bool isAsciiLetter(std::string_view g) {
    return g.size() == 1 && ((g[0] >= 'a' && g[0] <= 'z') || (g[0] >= 'A' && g[0] <= 'Z'));
}

bool isDigitOrPoint(std::string_view g) {
    return g.size() == 1 && ((g[0] >= '0' && g[0] <= '9') || g[0] == '.');
}

// "\r\n" is listed because CR LF forms a single grapheme cluster.
bool isBlank(std::string_view g) {
    return g == " " || g == "\t" || g == "\n" || g == "\r" || g == "\r\n";
}

// A character that would join a neighbouring character into one cluster once the list is
// written back (a lone combining mark, half a flag, a Hangul leading consonant, a trailing
// joiner) cannot be an atom of its own: its atom would not survive a round trip.
bool standsAlone(const std::vector<char32_t>& cps) {
    // A cluster with no code points never stands alone.
    if (cps.empty())
        return false;
    auto breakClass = [](UChar32 c) {
        return u_getIntPropertyValue(c, UCHAR_GRAPHEME_CLUSTER_BREAK);
    };
    // A cluster that begins with an extending mark, a joiner, a spacing mark, a Hangul vowel or
    // trailing jamo, or a control would attach to the character before it or is a control.
    switch (breakClass(cps.front())) {
    case U_GCB_EXTEND:
    case U_GCB_ZWJ:
    case U_GCB_SPACING_MARK:
    case U_GCB_V:
    case U_GCB_T:
    case U_GCB_CONTROL:
    case U_GCB_CR:
    case U_GCB_LF:
        return false;
    default:
        break;
    }
    // A cluster that ends in a prepend character, a Hangul leading consonant or a joiner would
    // attach to the character after it.
    switch (breakClass(cps.back())) {
    case U_GCB_PREPEND:
    case U_GCB_L:
    case U_GCB_ZWJ:
        return false;
    default:
        break;
    }
    std::size_t regionalIndicators = 0;
    for (const char32_t c : cps) {
        if (breakClass(c) == U_GCB_REGIONAL_INDICATOR)
            ++regionalIndicators;
        // Viramas join consonants into one cluster in newer segmentation rules.
        if (u_getCombiningClass(c) == 9)
            return false;
    }
    // Regional indicators pair into flags, so one indicator is refused and two are kept.
    return regionalIndicators % 2 == 0;
}

std::string describe(std::string_view g) {
    std::string text = "\"";
    text += g;
    text += "\"";
    return text;
}

// One builder serves one input: the cursor and depth counters are never reset, so `build` is
// called once.
class Builder {
public:
    explicit Builder(std::string_view latex) : graphemes_(Common::graphemes(latex)) {}

    MathList build() { return parseList(End::input); }

private:
    // The terminator `parseList` expects: the end of input, "}", the "]" of a `\sqrt` degree, or
    // `\right`.
    enum class End { input, brace, bracket, right };

    // Counts nesting on the way down and refuses to go deeper than allowed.
    class DepthGuard {
    public:
        // `groupDepth_` rises for every guarded group or argument, `listDepth_` only for those
        // that nest a list. A throw here leaves the counts raised, which does no harm because no
        // caller inside the builder swallows the error.
        DepthGuard(Builder& builder, bool nestsList) : builder_(builder), nestsList_(nestsList) {
            if (++builder_.groupDepth_ > maxGroupDepth)
                throw BuildError{"Nesting too deep"};
            if (nestsList_ && ++builder_.listDepth_ > maxNestingDepth)
                throw BuildError{"Nesting too deep"};
        }
        ~DepthGuard() {
            --builder_.groupDepth_;
            if (nestsList_)
                --builder_.listDepth_;
        }
        // Copies are refused so that no guard can decrement the counters twice.
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;

    private:
        Builder& builder_;
        bool nestsList_;
    };

    std::vector<std::string_view> graphemes_;
    // Index of the next grapheme to read.
    std::size_t pos_ = 0;
    std::size_t groupDepth_ = 0;
    // Nested lists currently open, tables included; bounded by `maxNestingDepth`.
    std::size_t listDepth_ = 0;
    // The font given to each atom made by `atom`, so atoms inside `\mathbf{…}` are bold at every
    // depth.
    FontStyle font_ = FontStyle::normal;

    bool atEnd() const { return pos_ >= graphemes_.size(); }
    std::string_view peek(std::size_t ahead = 0) const {
        // Past the end this returns an empty view, which matches no sign, blank or letter, so
        // look-ahead never needs a bounds check.
        return pos_ + ahead < graphemes_.size() ? graphemes_[pos_ + ahead] : std::string_view{};
    }
    void skipBlanks() {
        while (!atEnd() && isBlank(peek()))
            ++pos_;
    }

    MathAtom atom(MathAtomType type, std::string nucleus = {}) const {
        MathAtom result = MathAtom::make(type, std::move(nucleus));
        result.fontStyle = font_;
        return result;
    }

    // Reads the name after a backslash at pos_ (which is on the backslash): a run of ASCII
    // letters, or one other character.
    std::string_view readCommandName() {
        ++pos_;
        if (atEnd())
            throw BuildError{"Missing command name after \\"};
        // A single non-letter is the whole name: "\{" gives "{" and "\," gives ",".
        if (!isAsciiLetter(peek()))
            return graphemes_[pos_++];
        // The name is one view spanning the letter graphemes, which works because each is one byte
        // and consecutive graphemes sit side by side in the input. For "\frac12" the name is
        // "frac" and the cursor stops on "1".
        const char* begin = graphemes_[pos_].data();
        std::size_t length = 0;
        while (!atEnd() && isAsciiLetter(peek())) {
            ++length;
            ++pos_;
        }
        return {begin, length};
    }

    // Looks ahead without moving. A letter name must not be followed by another letter, so
    // "\rightarrow" does not match "right"; `atCommand("\\")` matches the line break "\\".
    bool atCommand(std::string_view name) const {
        if (peek() != "\\")
            return false;
        if (name.size() == 1 && !isAsciiLetter(name))
            return peek(1) == name;
        for (std::size_t i = 0; i < name.size(); ++i)
            if (peek(1 + i) != name.substr(i, 1))
                return false;
        return !isAsciiLetter(peek(1 + name.size()));
    }

    MathList parseList(End end) {
        // `rows` holds the lines already closed by "\\"; `current` is the line being read.
        std::vector<MathList> rows;
        MathList current;
        // Set when the last item added no atoms, as with "{}" or an empty `\mathrm{}`.
        bool afterEmptyGroup = false;
        // Records that this list raised `listDepth_` for its table, so it is lowered exactly once
        // on either exit.
        bool countsAsTable = false;
        try {
            while (true) {
                if (atEnd()) {
                    if (end == End::input)
                        break;
                    throw BuildError{end == End::brace     ? "Missing }"
                                     : end == End::bracket ? "Missing ]"
                                                           : "Missing \\right"};
                }
                std::string_view g = peek();
                // "}" closes only a brace group: at top level it is unbalanced, and inside `\left`
                // it means `\right` is missing.
                if (g == "}") {
                    if (end != End::brace)
                        throw BuildError{end == End::right ? "Missing \\right" : "Unbalanced }"};
                    ++pos_;
                    break;
                }
                // "]" ends only a `\sqrt` degree; elsewhere it is read as an ordinary character.
                if (g == "]" && end == End::bracket) {
                    ++pos_;
                    break;
                }
                if (isBlank(g)) {
                    ++pos_;
                    continue;
                }
                if (g == "^" || g == "_") {
                    parseScript(current, afterEmptyGroup);
                    afterEmptyGroup = false;
                    continue;
                }
                if (atCommand("\\")) {
                    pos_ += 2;
                    if (!countsAsTable) {
                        // A table is one more level of lists.
                        if (++listDepth_ > maxNestingDepth) {
                            --listDepth_;
                            throw BuildError{"Nesting too deep"};
                        }
                        countsAsTable = true;
                    }
                    rows.push_back(std::move(current));
                    current = MathList();
                    afterEmptyGroup = false;
                    continue;
                }
                if (atCommand("right")) {
                    if (end != End::right)
                        throw BuildError{"\\right without \\left"};
                    readCommandName();
                    break;
                }
                // Comparing sizes finds items that add nothing, so in "x{}^2" the 2 goes on a new
                // empty atom, not on x.
                std::size_t before = current.atoms.size();
                parseItem(current);
                afterEmptyGroup = current.atoms.size() == before;
            }
        } catch (...) {
            if (countsAsTable)
                --listDepth_;
            throw;
        }
        if (countsAsTable)
            --listDepth_;
        // Without line breaks the line itself is the result. Otherwise the last line closes the
        // table: "a\\b" gives two one-cell rows, and a trailing "\\" adds an empty last row.
        if (rows.empty())
            return current;
        rows.push_back(std::move(current));
        return tableOf(std::move(rows));
    }

    // Rows split by line breaks: a one-column table.
    [[gnu::noinline]] MathList tableOf(std::vector<MathList> rows) const {
        // The result is a list holding only this table atom.
        MathAtom table = atom(MathAtomType::table);
        for (MathList& row : rows)
            table.cells.push_back({std::move(row)});
        return MathList({std::move(table)});
    }

    void parseScript(MathList& list, bool afterEmptyGroup) {
        bool super = peek() == "^";
        ++pos_;
        // A script with no base, at the start of a list or after an empty group, gets an empty
        // ordinary atom as its base.
        if (list.atoms.empty() || afterEmptyGroup)
            list.atoms.push_back(atom(MathAtomType::ordinary));
        std::size_t index = list.atoms.size() - 1;
        std::optional<MathList>& slot =
            super ? list.atoms[index].superscript : list.atoms[index].subscript;
        // "x^2^3" fails here, while "x^2_3" fills both slots of x.
        if (slot)
            throw BuildError{super ? "Double superscript" : "Double subscript"};
        MathList script = parseArgument(true, super ? "^" : "_");
        // parseArgument never touches `list`, so the reference is still good.
        slot = std::move(script);
    }

    // One argument: a braced group, or a single character or command.
    MathList parseArgument(bool nestsList, std::string_view owner) {
        // Scripts, fraction parts, radicands and enclosed lists pass `nestsList` true and count
        // against `listDepth_`; font arguments pass false.
        DepthGuard guard(*this, nestsList);
        skipBlanks();
        std::string_view g = peek();
        auto missing = [&] { return BuildError{"Missing argument for " + std::string(owner)}; };
        // No argument can start at the end, at "}", at a script sign, at a line break or at
        // `\right`.
        if (atEnd() || g == "}" || g == "^" || g == "_" || atCommand("\\") || atCommand("right"))
            throw missing();
        if (g == "{") {
            ++pos_;
            return parseList(End::brace);
        }
        // Without braces only one item is taken: "\frac123" has numerator 1, denominator 2, and 3
        // follows the fraction.
        MathList list;
        parseItem(list);
        return list;
    }

    // One character, command or group, appended to `list`. The work that does not recurse
    // sits in separate functions kept out of line, so each level of nesting costs little
    // stack.
    void parseItem(MathList& list) {
        std::string_view g = peek();
        // Plain braces only group: their atoms are spliced into the enclosing list, so the guard
        // counts only `groupDepth_`.
        if (g == "{") {
            ++pos_;
            DepthGuard guard(*this, false);
            MathList group = parseList(End::brace);
            for (MathAtom& a : group.atoms)
                list.atoms.push_back(std::move(a));
            return;
        }
        if (g == "\\") {
            parseCommand(list);
            return;
        }
        ++pos_;
        appendCharacter(list, g);
    }

    // Checks run in order: "~", digits and point, ASCII letters, the character table, reserved TeX
    // characters, then any other cluster, which must stand alone and becomes a variable when
    // alphabetic ("α") or an ordinary atom otherwise.
    [[gnu::noinline]] void appendCharacter(MathList& list, std::string_view g) {
        if (g == "~") {
            MathAtom space = atom(MathAtomType::space);
            space.spaceWidth = 6;
            list.atoms.push_back(std::move(space));
            return;
        }
        if (isDigitOrPoint(g)) {
            list.atoms.push_back(atom(MathAtomType::number, std::string(g)));
            return;
        }
        if (isAsciiLetter(g)) {
            list.atoms.push_back(atom(MathAtomType::variable, std::string(g)));
            return;
        }
        if (auto c = characterAtom(g)) {
            // An empty nucleus in the table means the character itself is kept.
            list.atoms.push_back(atom(c->type, std::string(c->nucleus.empty() ? g : c->nucleus)));
            return;
        }
        // Reserved characters are refused unless the character table already matched them.
        if (g == "&" || g == "#" || g == "$" || g == "%" || g == "}" || g == "^" || g == "_")
            throw BuildError{"Unsupported character " + describe(g)};
        const std::vector<char32_t> cps = Common::codePoints(g);
        if (!standsAlone(cps))
            throw BuildError{"Unsupported character " + describe(g)};
        bool letter = u_hasBinaryProperty(cps.front(), UCHAR_ALPHABETIC);
        list.atoms.push_back(
            atom(letter ? MathAtomType::variable : MathAtomType::ordinary, std::string(g)));
    }

    void parseCommand(MathList& list) {
        // Commands without arguments are tried first; a name no branch takes ends in `appendText`,
        // which refuses everything but the text commands.
        std::string_view name = readCommandName();
        if (appendSimpleCommand(list, name))
            return;
        if (name == "frac" || name == "dfrac" || name == "tfrac" || name == "cfrac" ||
            name == "binom") {
            appendFraction(list, name);
        } else if (name == "sqrt") {
            appendRadical(list);
        } else if (name == "left") {
            appendInner(list);
        } else if (name == "color" || name == "textcolor" || name == "underline" ||
                   name == "overline" || detail::accentMarkForCommand(name)) {
            appendEnclosing(list, name);
        } else if (auto fontStyle = fontForCommand(name)) {
            appendInFont(list, *fontStyle, name);
        } else {
            appendText(list, name);
        }
    }

    [[gnu::noinline]] void appendText(MathList& list, std::string_view name) {
        // The argument must be braced, so "\text x" fails.
        if (name != "text" && name != "textrm" && name != "mbox")
            throw BuildError{"Unknown command \\" + std::string(name)};
        skipBlanks();
        if (peek() != "{")
            throw BuildError{"Missing argument for \\" + std::string(name)};
        ++pos_;
        parseText(list);
    }

    // Symbols, spaces and style switches: commands without arguments.
    [[gnu::noinline]] bool appendSimpleCommand(MathList& list, std::string_view name) {
        // The symbol table wins over the space and style tables for a name present in more than
        // one.
        if (const detail::Symbol* symbol = detail::symbolForCommand(name)) {
            list.atoms.push_back(atom(symbol->type, std::string(symbol->nucleus)));
            return true;
        }
        if (auto width = detail::spaceWidthForCommand(name)) {
            MathAtom space = atom(MathAtomType::space);
            space.spaceWidth = *width;
            list.atoms.push_back(std::move(space));
            return true;
        }
        if (auto style = mathStyleForCommand(name)) {
            MathAtom switcher = atom(MathAtomType::style);
            switcher.mathStyle = *style;
            list.atoms.push_back(std::move(switcher));
            return true;
        }
        return false;
    }

    [[gnu::noinline]] void appendFraction(MathList& list, std::string_view name) {
        std::string command = "\\" + std::string(name);
        // `\dfrac`, `\tfrac` and `\cfrac` build the same atom as `\frac`; the variant is not kept.
        MathAtom fraction = atom(MathAtomType::fraction);
        fraction.numerator = parseArgument(true, command);
        fraction.denominator = parseArgument(true, command);
        if (name == "binom") {
            fraction.hasRule = false;
            fraction.leftDelimiter = "(";
            fraction.rightDelimiter = ")";
        }
        list.atoms.push_back(std::move(fraction));
    }

    [[gnu::noinline]] void appendRadical(MathList& list) {
        MathAtom radical = atom(MathAtomType::radical);
        skipBlanks();
        // For "\sqrt[3]{x}" the degree is [number 3] and the radicand [variable x]; without "["
        // the degree stays absent.
        if (peek() == "[") {
            ++pos_;
            DepthGuard guard(*this, true);
            radical.degree = parseList(End::bracket);
        }
        radical.radicand = parseArgument(true, "\\sqrt");
        list.atoms.push_back(std::move(radical));
    }

    [[gnu::noinline]] void appendInner(MathList& list) {
        MathAtom inner = atom(MathAtomType::inner);
        // The guard covers only the enclosed list, not the delimiters. `parseList(End::right)`
        // consumes the name `\right`, leaving its delimiter for the second `readDelimiter`.
        inner.leftBoundary = readDelimiter("\\left");
        {
            DepthGuard guard(*this, true);
            inner.innerList = parseList(End::right);
        }
        inner.rightBoundary = readDelimiter("\\right");
        list.atoms.push_back(std::move(inner));
    }

    // An atom around one argument: colour, underline, overline, accent.
    [[gnu::noinline]] void appendEnclosing(MathList& list, std::string_view name) {
        MathAtom enclosing;
        // The colour is read before the enclosed argument, as in "\color{red}{x}".
        if (name == "color" || name == "textcolor") {
            enclosing = atom(MathAtomType::color);
            enclosing.color = readColor(name);
        } else if (name == "underline" || name == "overline") {
            enclosing =
                atom(name == "underline" ? MathAtomType::underline : MathAtomType::overline);
        } else {
            // `parseCommand` sends a name here only when it has an accent mark, so the empty
            // fallback is not reached from there.
            enclosing = atom(MathAtomType::accent,
                             std::string(detail::accentMarkForCommand(name).value_or("")));
        }
        enclosing.innerList = parseArgument(true, "\\" + std::string(name));
        list.atoms.push_back(std::move(enclosing));
    }

    [[gnu::noinline]] void appendInFont(MathList& list, FontStyle style, std::string_view name) {
        // The font is restored after the argument, and also before rethrowing, so atoms after the
        // argument return to the outer font. "\mathbf{x+1}" splices three bold atoms into the
        // list.
        FontStyle saved = font_;
        font_ = style;
        MathList content;
        try {
            content = parseArgument(false, "\\" + std::string(name));
        } catch (...) {
            font_ = saved;
            throw;
        }
        font_ = saved;
        for (MathAtom& a : content.atoms)
            list.atoms.push_back(std::move(a));
    }

    static std::optional<MathStyle> mathStyleForCommand(std::string_view name) {
        if (name == "displaystyle")
            return MathStyle::display;
        if (name == "textstyle")
            return MathStyle::text;
        if (name == "scriptstyle")
            return MathStyle::script;
        if (name == "scriptscriptstyle")
            return MathStyle::scriptScript;
        return std::nullopt;
    }

    static std::optional<FontStyle> fontForCommand(std::string_view name) {
        if (name == "textbf" || name == "bf" || name == "mathbf" || name == "boldsymbol")
            return FontStyle::bold;
        if (name == "mathrm" || name == "rm")
            return FontStyle::roman;
        // `\mathnormal` switches back to the normal font inside a bold or roman argument.
        if (name == "mathnormal")
            return FontStyle::normal;
        return std::nullopt;
    }

    std::string readDelimiter(std::string_view owner) {
        skipBlanks();
        if (atEnd())
            throw BuildError{"Missing delimiter after " + std::string(owner)};
        std::string written(peek());
        std::size_t start = pos_;
        // A command delimiter keeps its backslash, so "\left\langle" looks up "\langle" and
        // "\left\{" looks up "\{".
        if (written == "\\") {
            std::string_view name = readCommandName();
            written += name;
        } else {
            ++pos_;
        }
        if (auto nucleus = detail::delimiterNucleus(written))
            return std::string(*nucleus);
        pos_ = start;
        throw BuildError{"Missing delimiter after " + std::string(owner)};
    }

    // The colour of \color{…}: plain ASCII, no braces or backslashes.
    std::string readColor(std::string_view name) {
        skipBlanks();
        if (peek() != "{")
            throw BuildError{"Missing colour for \\" + std::string(name)};
        ++pos_;
        std::string color;
        while (!atEnd() && peek() != "}") {
            std::string_view g = peek();
            // Only printable one-byte ASCII is taken, so names and "#rrggbb" pass while braces,
            // backslashes and "%" are refused; "{}" and a missing "}" fail below.
            if (g.size() != 1 || g[0] < 0x20 || g[0] > 0x7E || g == "{" || g == "\\" || g == "%")
                throw BuildError{"Unsupported character " + describe(g) + " in colour"};
            color += g;
            ++pos_;
        }
        if (atEnd())
            throw BuildError{"Missing }"};
        ++pos_;
        if (color.empty())
            throw BuildError{"Missing colour for \\" + std::string(name)};
        return color;
    }

    // Text mode up to the closing brace: characters are ordinary atoms set in the text font,
    // a run of blanks is one space.
    [[gnu::noinline]] void parseText(MathList& list) {
        DepthGuard guard(*this, false);
        FontStyle saved = font_;
        font_ = FontStyle::text;
        // Restores the font on return and on a throw alike.
        struct Restore {
            FontStyle& font;
            FontStyle value;
            ~Restore() { font = value; }
        } restore{font_, saved};
        auto space = [&](int width) {
            MathAtom blank = atom(MathAtomType::space);
            blank.spaceWidth = width;
            list.atoms.push_back(std::move(blank));
        };
        bool afterBlank = false;
        // Braces inside text only group; counted here rather than recursed into. A failed
        // build drops the builder, so the count need not be unwound on errors.
        std::size_t openGroups = 0;
        while (true) {
            if (atEnd())
                throw BuildError{"Missing }"};
            std::string_view g = peek();
            if (g == "}") {
                ++pos_;
                // Only the brace that opened the text returns; inner closing braces lower the
                // group depth raised at their opening.
                if (openGroups == 0)
                    return;
                --openGroups;
                --groupDepth_;
                continue;
            }
            if (isBlank(g)) {
                ++pos_;
                // A run of blanks yields one 6 mu space; a "~" always adds its own space.
                if (!afterBlank)
                    space(6);
                afterBlank = true;
                continue;
            }
            afterBlank = false;
            if (g == "{") {
                ++pos_;
                if (++groupDepth_ > maxGroupDepth)
                    throw BuildError{"Nesting too deep"};
                ++openGroups;
                continue;
            }
            if (g == "~") {
                ++pos_;
                space(6);
                continue;
            }
            if (g == "\\") {
                std::string_view name = readCommandName();
                if (auto width = detail::spaceWidthForCommand(name)) {
                    space(*width);
                } else if (name == "{" || name == "}" || name == "$" || name == "%" ||
                           name == "&" || name == "#" || name == "_") {
                    // Escaped specials become ordinary atoms of the bare character: "\%" gives
                    // "%".
                    list.atoms.push_back(atom(MathAtomType::ordinary, std::string(name)));
                } else {
                    throw BuildError{"Unsupported command \\" + std::string(name) + " in text"};
                }
                // Blanks after a command word are part of the command.
                if (isAsciiLetter(name.substr(0, 1)))
                    skipBlanks();
                continue;
            }
            // TeX specials and clusters that would join a neighbour are refused; everything else,
            // letters and digits included, becomes an ordinary atom in the text font.
            if (g == "$" || g == "&" || g == "#" || g == "%" || g == "^" || g == "_" ||
                !standsAlone(Common::codePoints(g)))
                throw BuildError{"Unsupported character " + describe(g) + " in text"};
            ++pos_;
            list.atoms.push_back(atom(MathAtomType::ordinary, std::string(g)));
        }
    }
};

} // namespace

std::optional<MathList> buildMathList(std::string_view latex, std::string* error) {
    // Invalid UTF-8 is refused before any grapheme splitting.
    if (!Common::isValidUtf8(latex)) {
        if (error)
            *error = "Invalid UTF-8";
        return std::nullopt;
    }
    // `error` may be null; it is cleared on success and set on failure. Only `BuildError` is
    // caught; any other exception propagates to the caller.
    try {
        MathList list = Builder(latex).build();
        if (error)
            error->clear();
        return list;
    } catch (const BuildError& failure) {
        if (error)
            *error = failure.reason;
        return std::nullopt;
    }
}

} // namespace MathKit
