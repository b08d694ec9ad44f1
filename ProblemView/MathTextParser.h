#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ProblemView {

// One piece of an explanation step's text: plain characters, or LaTeX without its dollars.
struct MathTextSegment {
    enum class Kind { text, formula };
    Kind kind = Kind::text;
    std::string content;
    friend bool operator==(const MathTextSegment&, const MathTextSegment&) = default;
};

// Splits text at its formulas: each shortest non-empty run between two "$" on one line is a
// formula, the stretches around them are text. A lone "$" and an empty "$$" stay text. Empty
// stretches are left out, so "$x$" is one formula.
std::vector<MathTextSegment> parseMathText(std::string_view text);

} // namespace ProblemView
