/*
 * Generates multiplication problems with worked explanations. generateProblem draws two factors,
 * may swap them, and builds the statement and the explanation steps. The explanation depends on
 * the case: a times table, a zero product, repeated addition plus an apple grid for small factors,
 * or a long-multiplication layout. In that layout each digit of the second factor and its partial
 * product share a colour, so every row can be traced back to its digit.
 */
#include "MathGenerator/MultiplyGenerator.h"

#include "MathGenerator/ArithmeticCommon.h"
#include "MathGenerator/GeneratorUtils.h"
#include "Numerics/IntegerMath.h"

#include <string>

namespace MathGenerator {

using namespace GeneratorUtils;
using Arithmetic::monospaced;
using Numerics::checkedMultiply;

namespace {

// Colours of the second factor's digits and their partial products, units first. Further
// digits keep the label colour.
TextColor digitColor(std::size_t place) {
    switch (place) {
    case 0:
        return NamedColor::systemRed;
    case 1:
        return NamedColor::systemBlue;
    case 2:
        return NamedColor::systemPurple;
    default:
        return NamedColor::label;
    }
}

// `text` right-aligned to `width` and ended by "\n"; the characters from the third to the end
// of the number in `color`, the rest uncoloured.
void appendNumberLine(AttributedString& block, const std::string& text, std::size_t width,
                      TextColor color) {
    // Only the first two characters of the padded line stay uncoloured. For example, "123" at
    // width 7 becomes "    123": two blanks are plain, and "  123" takes color.
    std::string line = padLeft(text, width);
    std::size_t split = std::min<std::size_t>(2, line.size());
    block.append(line.substr(0, split), monospaced());
    block.append(line.substr(split), monospaced(FontWeight::regular, color));
    block.append("\n", monospaced());
}

} // namespace

AttributedString longMultiplicationBlock(std::int64_t a, std::int64_t b) {
    std::int64_t c = checkedMultiply(a, b);
    // The width is the product's digit count plus two. For 123 × 45 = 5535 this gives w = 6.
    auto w = static_cast<std::size_t>(digitCount(c) + 2);
    std::string digitsOfB = std::to_string(b);
    AttributedString block;

    appendNumberLine(block, std::to_string(a), w, NamedColor::label);

    // "* b" in the label colour, then each digit of b recoloured by its place.
    std::string line = padLeft("* " + digitsOfB, w);
    // For 123 × 45 the line is "  * 45". Two blanks are plain, "* " is in the label colour, and
    // then 4 is drawn blue and 5 red.
    std::size_t firstDigit = line.size() - digitsOfB.size();
    block.append(line.substr(0, 2), monospaced());
    block.append(line.substr(2, firstDigit - 2),
                 monospaced(FontWeight::regular, NamedColor::label));
    for (std::size_t i = 0; i < digitsOfB.size(); ++i) {
        // place counts from the units, so the last character of b gets place 0 and the red colour.
        std::size_t place = digitsOfB.size() - 1 - i;
        block.append(digitsOfB.substr(i, 1), monospaced(FontWeight::regular, digitColor(place)));
    }
    block.append("\n", monospaced());

    // The rule is two characters wider than w.
    std::string rule = std::string(w + 2, '-') + "\n";
    block.append(rule, monospaced());
    // One partial product per digit of b, units first, each shifted one column further left;
    // no trailing zeros are written.
    for (std::size_t place = 0; place < digitsOfB.size(); ++place) {
        // Digits are read right to left. A zero digit still produces a row, written as "0".
        std::int64_t digit = digitsOfB[digitsOfB.size() - 1 - place] - '0';
        std::string product = std::to_string(checkedMultiply(a, digit));
        // The width shrinks by place, so each row ends one column further left. With w = 6, 123 ×
        // 45 gives "   615", then "+ 492" at width 5.
        appendNumberLine(block, place == 0 ? product : "+ " + product, w - place,
                         digitColor(place));
    }
    block.append(rule, monospaced());
    // The final line holds the full product, here "  5535".
    appendNumberLine(block, std::to_string(c), w, NamedColor::label);
    return block;
}

std::vector<ExplanationStep> multiplicationExplanationSteps(std::int64_t a, std::int64_t b,
                                                            bool isTimesTable) {
    using Arithmetic::redApple;
    using std::to_string;
    std::int64_t c = checkedMultiply(a, b);
    std::vector<ExplanationStep> steps;
    steps.push_back(ExplanationStep::mathText("\n$" + to_string(a) + " \\times " + to_string(b) +
                                                  " = " + to_string(c) + "$\n",
                                              TextAlignment::center));

    if (isTimesTable) {
        AttributedString table;
        // The table always runs from 0 to 10, whatever a is. Only the row where i equals a is
        // highlighted, so for an a outside 0...10 no row is.
        for (std::int64_t i = 0; i <= 10; ++i) {
            std::string line = "  " + to_string(i) + " * " + to_string(b) + " = " +
                               to_string(checkedMultiply(i, b)) + "\n";
            table.append(line, i == a ? monospaced(FontWeight::heavy, NamedColor::systemRed)
                                      : monospaced());
        }
        steps.push_back(ExplanationStep::attributedStr(std::move(table)));
    } else if (a == 0 || b == 0) {
        steps.push_back(ExplanationStep::mathText(
            "$" + to_string(a) + " * " + to_string(b) + "$\n$ = 0 $\n", TextAlignment::left));
    } else if (a < 0 || b < 0) {
        // The written methods work on digits of whole numbers.
    } else if (a <= 10 && b <= 10) {
        std::string text = "$" + to_string(a) + " * " + to_string(b) + "$\n";
        // For b = 1 the repeated sum is skipped. For a = 3 and b = 4 it reads 3 + 3 + 3 + 3.
        if (b > 1)
            text += "$ = " + repeated(to_string(a) + " + ", b - 1) + to_string(a) + " $ \n";
        text += "$ = " + to_string(c) + "$\n";
        steps.push_back(ExplanationStep::mathText(std::move(text), TextAlignment::left));
        steps.push_back(ExplanationStep::mathText("OR\n", TextAlignment::center));
        // The grid shows one apple times b apples, a - 1 single apples below it, an equals line,
        // and then a rows of b apples as the result.
        std::string apples = repeated(redApple, b);
        std::string grid = " " + std::string(redApple) + " * " + apples + "\n";
        grid += repeated(" " + std::string(redApple) + "\n", a - 1);
        grid += "       = \n";
        grid += repeated("          " + apples + "\n", a);
        steps.push_back(ExplanationStep::attributedStr(AttributedString(grid)));
    } else {
        // Only positive factors with at least one above 10 reach this branch.
        steps.push_back(ExplanationStep::attributedStr(longMultiplicationBlock(a, b)));
    }
    return steps;
}

MultiplyProblem MultiplyGenerator::generateProblem() const {
    const auto& random = generatorRandom();
    const Constraint& k = constraint();
    std::int64_t c = random.spread(k.lhsRange);
    std::int64_t d = random.spread(k.rhsRange);
    std::int64_t a = c;
    std::int64_t b = d;
    // The swap happens only when it is enabled, and then with even odds.
    if (k.swapOrder && random.below(2) == 0) {
        a = d;
        b = c;
    }
    // The times-table explanation uses the drawn order c, d, so the table is that of d with row c
    // highlighted, even when the statement shows the factors swapped.
    auto steps = k.isTimesTable ? multiplicationExplanationSteps(c, d, true)
                                : multiplicationExplanationSteps(a, b, false);
    std::int64_t product = checkedMultiply(a, b);
    return MultiplyProblem(a, b, Arithmetic::statement("MultiplicationStatement", a, b, product),
                           std::make_shared<const MultiplicationExplanation>(std::move(steps)));
}

} // namespace MathGenerator
