#pragma once

#include "MathKit/IndexPath.h"
#include "MathKit/MathList.h"

#include <string>
#include <string_view>

namespace MathKit {

// What a screen reader says for a formula: "3 over 4 plus 5 over 6", "2 squared times 3",
// "square root of 3 over 2", "1 and 3 quarters". Words come from the "SpokenMath" string table,
// so other languages sit beside the other tables. Bold, colour and style atoms read as what
// they hold; spaces say nothing. Meant for finalised lists (unary minus told from binary).
std::string spokenText(const MathList& list);

// Who is listening. A screen reader names a formula's structure ("3 over 4"); a problem read
// aloud to a learner names common fractions as a teacher says them ("3 quarters", "one third").
enum class SpokenStyle { screenReader, aloud };

// The spoken form of LaTeX (built and finalised first); LaTeX that does not build is returned
// as it was written, which a reader can still spell out.
std::string spokenLatex(std::string_view latex, SpokenStyle style = SpokenStyle::screenReader);

// Text with formulas between $ or $$ signs, as a reader says it: each formula by its spoken
// form ("Write 3 over 4"); an escaped \$ and an unclosed $ stay as written.
std::string spokenMarkup(std::string_view text, SpokenStyle style = SpokenStyle::screenReader);

// What a reader says for a formula being edited: its content ("x squared plus 1", or "empty")
// and where the caret is ("caret after x squared", "caret at the start", "caret at the end").
struct SpokenField {
    std::string content;
    std::string caret;
};
SpokenField spokenField(const MathList& list, const IndexPath& caret);

} // namespace MathKit
