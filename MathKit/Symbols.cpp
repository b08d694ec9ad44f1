/*
 * Holds constant tables that tie LaTeX commands, spacing commands, accents, \left/\right
 * delimiters and single math characters to atom types and nuclei, and answers lookups in both
 * directions. Every lookup is a linear scan that returns the first matching entry, so the order
 * within a table decides which spelling a reverse lookup gives back. Results point into these
 * static arrays and stay valid for the whole run. A miss comes back as a null pointer, no value or
 * an empty view, depending on the function.
 */
#include "MathKit/Symbols.h"

#include <array>

namespace MathKit::detail {

namespace {

using T = MathAtomType;

// The first entry of a type and nucleus is the spelling the writer uses.
constexpr std::array symbols{
    // operators
    Symbol{"times", T::binaryOperator, "×"},
    Symbol{"div", T::binaryOperator, "÷"},
    Symbol{"cdot", T::binaryOperator, "·"},
    Symbol{"pm", T::binaryOperator, "±"},
    Symbol{"mp", T::binaryOperator, "∓"},
    Symbol{"circ", T::binaryOperator, "∘"},
    Symbol{"ast", T::binaryOperator, "∗"},
    Symbol{"cup", T::binaryOperator, "∪"},
    Symbol{"cap", T::binaryOperator, "∩"},
    Symbol{"setminus", T::binaryOperator, "∖"},
    // relations
    Symbol{"leq", T::relation, "≤"},
    Symbol{"le", T::relation, "≤"},
    Symbol{"geq", T::relation, "≥"},
    Symbol{"ge", T::relation, "≥"},
    Symbol{"neq", T::relation, "≠"},
    Symbol{"ne", T::relation, "≠"},
    Symbol{"lt", T::relation, "<"},
    Symbol{"gt", T::relation, ">"},
    Symbol{"approx", T::relation, "≈"},
    Symbol{"equiv", T::relation, "≡"},
    Symbol{"sim", T::relation, "∼"},
    Symbol{"cong", T::relation, "≅"},
    Symbol{"mid", T::relation, "∣"},
    Symbol{"nmid", T::relation, "∤"},
    Symbol{"Rightarrow", T::relation, "⇒"},
    Symbol{"implies", T::relation, "⇒"},
    Symbol{"Leftarrow", T::relation, "⇐"},
    Symbol{"Leftrightarrow", T::relation, "⇔"},
    Symbol{"iff", T::relation, "⇔"},
    Symbol{"rightarrow", T::relation, "→"},
    Symbol{"to", T::relation, "→"},
    Symbol{"leftarrow", T::relation, "←"},
    Symbol{"in", T::relation, "∈"},
    Symbol{"notin", T::relation, "∉"},
    Symbol{"subset", T::relation, "⊂"},
    Symbol{"subseteq", T::relation, "⊆"},
    Symbol{"perp", T::relation, "⊥"},
    Symbol{"parallel", T::relation, "∥"},
    // brackets
    Symbol{"{", T::open, "{"},
    Symbol{"lbrace", T::open, "{"},
    Symbol{"}", T::close, "}"},
    Symbol{"rbrace", T::close, "}"},
    Symbol{"langle", T::open, "⟨"},
    Symbol{"rangle", T::close, "⟩"},
    Symbol{"lfloor", T::open, "⌊"},
    Symbol{"rfloor", T::close, "⌋"},
    Symbol{"lceil", T::open, "⌈"},
    Symbol{"rceil", T::close, "⌉"},
    // ordinary symbols
    Symbol{"infty", T::ordinary, "∞"},
    Symbol{"degree", T::ordinary, "°"},
    Symbol{"angle", T::ordinary, "∠"},
    Symbol{"triangle", T::ordinary, "△"},
    Symbol{"ldots", T::ordinary, "…"},
    Symbol{"dots", T::ordinary, "…"},
    Symbol{"cdots", T::ordinary, "⋯"},
    Symbol{"prime", T::ordinary, "′"},
    Symbol{"|", T::ordinary, "‖"},
    Symbol{"backslash", T::ordinary, "\\"},
    Symbol{"%", T::ordinary, "%"},
    Symbol{"$", T::ordinary, "$"},
    Symbol{"#", T::ordinary, "#"},
    Symbol{"&", T::ordinary, "&"},
    Symbol{"_", T::ordinary, "_"},
    // large operators and function names
    Symbol{"sum", T::largeOperator, "∑"},
    Symbol{"prod", T::largeOperator, "∏"},
    Symbol{"int", T::largeOperator, "∫"},
    Symbol{"lim", T::largeOperator, "lim"},
    Symbol{"sin", T::largeOperator, "sin"},
    Symbol{"cos", T::largeOperator, "cos"},
    Symbol{"tan", T::largeOperator, "tan"},
    Symbol{"cot", T::largeOperator, "cot"},
    Symbol{"sec", T::largeOperator, "sec"},
    Symbol{"csc", T::largeOperator, "csc"},
    Symbol{"log", T::largeOperator, "log"},
    Symbol{"ln", T::largeOperator, "ln"},
    Symbol{"exp", T::largeOperator, "exp"},
    Symbol{"max", T::largeOperator, "max"},
    Symbol{"min", T::largeOperator, "min"},
    Symbol{"gcd", T::largeOperator, "gcd"},
    // the empty box
    Symbol{"square", T::placeholder, ""},
    // Greek letters
    Symbol{"pi", T::variable, "π"},
    Symbol{"alpha", T::variable, "α"},
    Symbol{"beta", T::variable, "β"},
    Symbol{"gamma", T::variable, "γ"},
    Symbol{"delta", T::variable, "δ"},
    Symbol{"epsilon", T::variable, "ϵ"},
    Symbol{"varepsilon", T::variable, "ε"},
    Symbol{"zeta", T::variable, "ζ"},
    Symbol{"eta", T::variable, "η"},
    Symbol{"theta", T::variable, "θ"},
    Symbol{"iota", T::variable, "ι"},
    Symbol{"kappa", T::variable, "κ"},
    Symbol{"lambda", T::variable, "λ"},
    Symbol{"mu", T::variable, "μ"},
    Symbol{"nu", T::variable, "ν"},
    Symbol{"xi", T::variable, "ξ"},
    Symbol{"rho", T::variable, "ρ"},
    Symbol{"sigma", T::variable, "σ"},
    Symbol{"tau", T::variable, "τ"},
    Symbol{"upsilon", T::variable, "υ"},
    Symbol{"phi", T::variable, "ϕ"},
    Symbol{"varphi", T::variable, "φ"},
    Symbol{"chi", T::variable, "χ"},
    Symbol{"psi", T::variable, "ψ"},
    Symbol{"omega", T::variable, "ω"},
    Symbol{"Gamma", T::variable, "Γ"},
    Symbol{"Delta", T::variable, "Δ"},
    Symbol{"Theta", T::variable, "Θ"},
    Symbol{"Lambda", T::variable, "Λ"},
    Symbol{"Xi", T::variable, "Ξ"},
    Symbol{"Pi", T::variable, "Π"},
    Symbol{"Sigma", T::variable, "Σ"},
    Symbol{"Phi", T::variable, "Φ"},
    Symbol{"Psi", T::variable, "Ψ"},
    Symbol{"Omega", T::variable, "Ω"},
};

// \! is the only negative width. Two pairs share a width (3 for \, and \thinspace, 4 for \: and
// \>), and commandForSpaceWidth returns the first of each pair, so \, and \: are what gets
// written.
constexpr std::array spaces{
    SpaceCommand{",", 3},       SpaceCommand{":", 4},      SpaceCommand{">", 4},
    SpaceCommand{";", 5},       SpaceCommand{"!", -3},     SpaceCommand{" ", 6},
    SpaceCommand{"quad", 18},   SpaceCommand{"qquad", 36}, SpaceCommand{"thinspace", 3},
    SpaceCommand{"enspace", 9},
};

// An accent command, without its backslash, paired with its combining mark.
struct Accent {
    std::string_view command;
    std::string_view mark;
};

constexpr std::array accents{
    Accent{"hat", "\u0302"},   Accent{"bar", "\u0304"},   Accent{"vec", "\u20D7"},
    Accent{"dot", "\u0307"},   Accent{"ddot", "\u0308"},  Accent{"tilde", "\u0303"},
    Accent{"acute", "\u0301"}, Accent{"grave", "\u0300"}, Accent{"check", "\u030C"},
    Accent{"breve", "\u0306"},
};

// A delimiter as written after \left or \right, backslash included, paired with the boundary
// nucleus it builds.
struct Delimiter {
    std::string_view written;
    std::string_view nucleus;
};

// Several spellings share a nucleus: "{" comes from \{ and \lbrace, "|" from |, \vert, \lvert and
// \rvert, and "‖" from \|, \Vert and the character itself. writtenDelimiter returns the first, so
// these are written back as \{, | and \|. "." builds the empty nucleus and is how a missing
// boundary is written back.
constexpr std::array delimiters{
    Delimiter{"(", "("},
    Delimiter{")", ")"},
    Delimiter{"[", "["},
    Delimiter{"]", "]"},
    Delimiter{"|", "|"},
    Delimiter{".", ""},
    Delimiter{"/", "/"},
    Delimiter{"\\{", "{"},
    Delimiter{"\\}", "}"},
    Delimiter{"\\|", "‖"},
    Delimiter{"\\langle", "⟨"},
    Delimiter{"\\rangle", "⟩"},
    Delimiter{"\\lfloor", "⌊"},
    Delimiter{"\\rfloor", "⌋"},
    Delimiter{"\\lceil", "⌈"},
    Delimiter{"\\rceil", "⌉"},
    Delimiter{"\\backslash", "\\"},
    Delimiter{"\\lbrace", "{"},
    Delimiter{"\\rbrace", "}"},
    Delimiter{"\\vert", "|"},
    Delimiter{"\\lvert", "|"},
    Delimiter{"\\rvert", "|"},
    Delimiter{"\\Vert", "‖"},
    Delimiter{"⟨", "⟨"},
    Delimiter{"⟩", "⟩"},
    Delimiter{"‖", "‖"},
};

// One math-mode character paired with the atom it builds.
struct CharacterEntry {
    std::string_view character;
    CharacterAtom atom;
};

// An empty nucleus keeps the character itself; only "−" gives a different one, "-", so both minus
// signs build the same atom.
constexpr std::array characters{
    CharacterEntry{"+", {T::binaryOperator, ""}},
    CharacterEntry{"-", {T::binaryOperator, ""}},
    CharacterEntry{"−", {T::binaryOperator, "-"}},
    CharacterEntry{"×", {T::binaryOperator, ""}},
    CharacterEntry{"÷", {T::binaryOperator, ""}},
    CharacterEntry{"*", {T::binaryOperator, ""}},
    CharacterEntry{"/", {T::binaryOperator, ""}},
    CharacterEntry{"±", {T::binaryOperator, ""}},
    CharacterEntry{"·", {T::binaryOperator, ""}},
    CharacterEntry{"⋅", {T::binaryOperator, ""}},
    CharacterEntry{"∘", {T::binaryOperator, ""}},
    CharacterEntry{"=", {T::relation, ""}},
    CharacterEntry{"<", {T::relation, ""}},
    CharacterEntry{">", {T::relation, ""}},
    CharacterEntry{"≤", {T::relation, ""}},
    CharacterEntry{"≥", {T::relation, ""}},
    CharacterEntry{"≠", {T::relation, ""}},
    CharacterEntry{"≈", {T::relation, ""}},
    CharacterEntry{"∣", {T::relation, ""}},
    CharacterEntry{"∤", {T::relation, ""}},
    CharacterEntry{"⇒", {T::relation, ""}},
    CharacterEntry{"(", {T::open, ""}},
    CharacterEntry{"[", {T::open, ""}},
    CharacterEntry{")", {T::close, ""}},
    CharacterEntry{"]", {T::close, ""}},
    CharacterEntry{",", {T::punctuation, ""}},
    CharacterEntry{";", {T::punctuation, ""}},
};

} // namespace

// Each command appears once in the table, so the first match is the only one. \{ and \} are listed
// with "{" and "}" as their command text, and a miss gives nullptr.
const Symbol* symbolForCommand(std::string_view command) {
    for (const Symbol& symbol : symbols)
        if (symbol.command == command)
            return &symbol;
    return nullptr;
}

// Several commands share a type and nucleus (\leq and \le, \neq and \ne, \to and \rightarrow,
// \ldots and \dots), and the first listed wins, so ≤ is written \leq. The type must match too: a
// placeholder with an empty nucleus finds \square, while "∘" finds \circ only as a binary
// operator.
const Symbol* symbolForAtom(MathAtomType type, std::string_view nucleus) {
    for (const Symbol& symbol : symbols)
        if (symbol.type == type && symbol.nucleus == nucleus)
            return &symbol;
    return nullptr;
}

// The command must match exactly, without its backslash: "quad" gives 18 and "!" gives -3.
std::optional<int> spaceWidthForCommand(std::string_view command) {
    for (const SpaceCommand& space : spaces)
        if (space.command == command)
            return space.width;
    return std::nullopt;
}

// Returns the first command with this width, or an empty view for a width no command has, such as
// 7.
std::string_view commandForSpaceWidth(int width) {
    for (const SpaceCommand& space : spaces)
        if (space.width == width)
            return space.command;
    return {};
}

// No value for any command that is not an accent, which lets a caller tell accents from other
// commands.
std::optional<std::string_view> accentMarkForCommand(std::string_view command) {
    for (const Accent& accent : accents)
        if (accent.command == command)
            return accent.mark;
    return std::nullopt;
}

// Each mark maps to exactly one command; a mark not in the table gives an empty view.
std::string_view commandForAccentMark(std::string_view mark) {
    for (const Accent& accent : accents)
        if (accent.mark == mark)
            return accent.command;
    return {};
}

// The text must match whole, backslash included: "\\langle" and "⟨" both give "⟨", while "langle"
// gives no value.
std::optional<std::string_view> delimiterNucleus(std::string_view written) {
    for (const Delimiter& delimiter : delimiters)
        if (delimiter.written == written)
            return delimiter.nucleus;
    return std::nullopt;
}

// Returns the first spelling that builds this nucleus, so the empty nucleus gives ".".
std::string_view writtenDelimiter(std::string_view nucleus) {
    for (const Delimiter& delimiter : delimiters)
        if (delimiter.nucleus == nucleus)
            return delimiter.written;
    return {};
}

// The grapheme must equal an entry in full; a character that is not listed gives no value.
std::optional<CharacterAtom> characterAtom(std::string_view grapheme) {
    for (const CharacterEntry& entry : characters)
        if (entry.character == grapheme)
            return entry.atom;
    return std::nullopt;
}

} // namespace MathKit::detail
