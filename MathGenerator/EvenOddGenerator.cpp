/*
 * Asks whether a number is even or odd, with two choices: index 0 for Even and 1 for Odd.
 * EvenOddProblem stores only the number; each call to explanation() rebuilds the explanation
 * through evenOddExplanation. The explanation has three steps: the question, the general rule in
 * italics, and the rule applied in turn to the last digit, the magnitude and, for a negative
 * number, the number itself, joined by arrows.
 */
#include "MathGenerator/EvenOddGenerator.h"

#include "MathGenerator/NumberTheoryCommon.h"
#include "Numerics/IntegerMath.h"

#include <string>

namespace MathGenerator {

using namespace NumberTheory;

namespace {

// "2 ∣ 4" with the last character bold.
void appendPair(AttributedString& out, std::int64_t n, std::string_view sign) {
    // The text is split by bytes: the final byte gets the bold 20-point monospaced font, and
    // everything before it stays plain monospaced.
    std::string text = pairText(2, n, sign);
    out.append(text.substr(0, text.size() - 1), monospaced());
    out.append(text.substr(text.size() - 1), monospaced(20.0, FontWeight::bold));
}

// " ⇒ " all in the arrow font.
void appendArrow(AttributedString& out) {
    out.append(" ", arrow());
    out.append(implies, arrow());
    out.append(" ", arrow());
}

} // namespace

std::shared_ptr<const EvenOddExplanation> evenOddExplanation(std::int64_t n) {
    // In C++, n % 2 is -1 for a negative odd n, so the test compares with 0 rather than with 1.
    // For example, -7 % 2 == -1, which is correctly read as odd.
    const bool even = n % 2 == 0;
    const std::string_view sign = divisionSign(even);
    std::vector<ExplanationStep> steps;
    steps.push_back(ExplanationStep::attributedStr(
        AttributedString("\nIs " + std::to_string(n) + " even or odd?",
                         TextAttributes{Font::system(20.0), std::nullopt, TextAlignment::center})));

    const TextAttributes italic{Font::system(20.0, FontWeight::regular, true), std::nullopt,
                                std::nullopt};
    AttributedString rules("\n2 | n ", italic);
    rules.append(implies, arrow());
    rules.append(" n is even\n2 " + std::string(notDivides) + " n ", italic);
    rules.append(implies, arrow());
    rules.append(" n is odd", italic);
    steps.push_back(ExplanationStep::attributedStr(std::move(rules)));

    // The last digit is taken from the magnitude so that it is never negative. For example, n =
    // -138 shows the pairs for 8, then 138, then -138.
    const std::int64_t magnitude = Numerics::checkedAbs(n);
    AttributedString rule("\n", monospaced());
    appendPair(rule, magnitude % 10, sign);
    appendArrow(rule);
    appendPair(rule, magnitude, sign);
    if (n < 0) {
        appendArrow(rule);
        appendPair(rule, n, sign);
    }
    rule.append("\n", monospaced());
    steps.push_back(ExplanationStep::attributedStr(std::move(rule)));
    return std::make_shared<const EvenOddExplanation>(std::move(steps));
}

std::shared_ptr<const Explanation> EvenOddProblem::explanation() const {
    return evenOddExplanation(number);
}

EvenOddProblem EvenOddGenerator::generateProblem() const {
    std::int64_t n = generatorRandom().spread(constraint().range);
    // The answer index follows the order of the choices: 0 for an even n, 1 for an odd one.
    return EvenOddProblem(
        n, choicesStatement("EvenOrOddStatement", {n}, {"Even", "Odd"}, n % 2 == 0 ? 0 : 1));
}

} // namespace MathGenerator
