#pragma once

#include "MathKit/MathList.h"

#include <optional>
#include <string>
#include <string_view>

namespace Numerics {

// Writes the math list of typed LaTeX as plain infix text for ExpressionParser.
class LatexParser {
public:
    // Builds and finalises the math list; it stays absent when the LaTeX does not build.
    explicit LatexParser(std::string_view latex);
    // Takes a list as it is, finalised or not; for lists made by hand.
    explicit LatexParser(std::optional<MathKit::MathList> mathList);

    // The infix text, possibly empty. A failure sets `errorMessage`; the first message wins.
    std::string convert();

    const std::optional<MathKit::MathList>& mathList() const { return mathList_; }
    const std::optional<std::string>& errorMessage() const { return errorMessage_; }

private:
    std::string convertList(const MathKit::MathList& list);
    std::string convertScripted(const MathKit::MathAtom& atom, std::string piece);
    void fail(std::string message);

    std::optional<MathKit::MathList> mathList_;
    std::optional<std::string> errorMessage_;
};

} // namespace Numerics
