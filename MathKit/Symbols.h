#pragma once

// Tables shared by the builder and the writer, so both read and write the same commands.

#include "MathKit/MathList.h"

#include <optional>
#include <string_view>

namespace MathKit::detail {

struct Symbol {
    std::string_view command; // without the backslash
    MathAtomType type;
    std::string_view nucleus;
};

// The command that builds an atom of this type and nucleus, preferring the first spelling.
const Symbol* symbolForCommand(std::string_view command);
const Symbol* symbolForAtom(MathAtomType type, std::string_view nucleus);

// Spaces, widths in mu.
struct SpaceCommand {
    std::string_view command;
    int width;
};
std::optional<int> spaceWidthForCommand(std::string_view command);
std::string_view commandForSpaceWidth(int width); // empty when no command has that width

// Accents: command and combining mark.
std::optional<std::string_view> accentMarkForCommand(std::string_view command);
std::string_view commandForAccentMark(std::string_view mark);

// \left and \right delimiters: the text after the command ("(", ".", "\\langle") and the
// boundary's nucleus ("(", "", "⟨").
std::optional<std::string_view> delimiterNucleus(std::string_view written);
std::string_view writtenDelimiter(std::string_view nucleus); // empty when unknown

// Type of a single math-mode character that is not syntax; "−" counts as "-".
struct CharacterAtom {
    MathAtomType type;
    std::string_view nucleus; // empty: the character itself
};
std::optional<CharacterAtom> characterAtom(std::string_view grapheme);

} // namespace MathKit::detail
