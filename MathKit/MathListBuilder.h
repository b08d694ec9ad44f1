#pragma once

#include "MathKit/MathList.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace MathKit {

// Deeper nesting of groups, arguments and scripts is refused, so hostile input cannot
// exhaust the stack here or in anything that walks the list recursively.
inline constexpr std::size_t maxNestingDepth = 32;

// Builds the math list of LaTeX math-mode text (no "$" delimiters). Returns no list when the
// text does not parse, and then sets `*error` (when given) to the reason. The list is not
// finalised: each digit is its own number atom.
//
// An empty box the learner has still to fill is written \square and builds a placeholder atom;
// an empty group {} builds nothing, so \frac{}{} has empty numerator and denominator lists.
// "−" (U+2212) builds the same "-" atom as the hyphen; \cdot builds the operator "·".
std::optional<MathList> buildMathList(std::string_view latex, std::string* error = nullptr);

// Writes a list back as LaTeX that builds to an equal list. Numbers come out as their digits
// (a fused number as written: "3.25"), the minus as "-", fractions as \frac{n}{d}, and no
// blanks are added except after a command word followed by a letter.
std::string toLatex(const MathList& list);

} // namespace MathKit
