/*
 * Builds exact division problems and their written explanations. generateProblem multiplies a
 * drawn divisor and quotient, so the dividend always divides evenly, and builds the explanation
 * steps once at generation. divisionExplanationSteps shows the equation, then rows of apples when
 * divisor and quotient are both one digit, or else the long-division layout from
 * longDivisionBlock.
 */
#include "MathGenerator/DivisionGenerator.h"

#include "MathGenerator/ArithmeticCommon.h"
#include "MathGenerator/GeneratorUtils.h"
#include "Numerics/IntegerMath.h"

#include <string>

namespace MathGenerator {

using namespace GeneratorUtils;
using Numerics::checkedMultiply;

AttributedString longDivisionBlock(std::int64_t a, std::int64_t b) {
    using std::to_string;
    auto blanks = [](std::size_t n) { return std::string(n, ' '); };
    auto digits = [](std::int64_t n) { return static_cast<std::size_t>(digitCount(n)); };
    std::string dividend = to_string(a);
    std::size_t dB = digits(b);
    std::size_t dA = dividend.size();

    // The quotient is right-aligned with the dividend, so each digit stands over the dividend
    // digit it was worked out at (these divisions leave no remainder).
    const std::string quotient = to_string(a / b);
    // The first dividend digit sits at column dB + 5, after two blanks, the divisor and " | ". The
    // quotient is padded to end in the same column as the dividend.
    std::string text = blanks(dB + 5 + dA - quotient.size()) + quotient + "\n";
    text += blanks(dB + 4) + std::string(dA + 2, '-') + "\n";
    text += "  " + to_string(b) + " | " + dividend + "\n";

    // Digit by digit: v is the running value, k the column of the current digit.
    std::int64_t v = 0;
    std::size_t k = dB + 5;
    bool started = false;
    for (std::size_t i = 0; i < dA; ++i, ++k) {
        v = v * 10 + (dividend[i] - '0');
        std::int64_t quotientDigit = v / b;
        // Leading digits whose quotient digit is zero are skipped. Once started, a zero quotient
        // digit still writes its product line.
        if (!started && quotientDigit == 0)
            continue;
        started = true;
        std::int64_t p = quotientDigit * b;
        std::int64_t r = v - p;
        // Product and remainder are right-aligned on column k, and the next dividend digit is
        // brought down beside the remainder. For 84 ÷ 4 the lines are -8, 04, -4 and a final 0.
        text += blanks(k - digits(p)) + "-" + to_string(p) + "\n";
        text += blanks(k - digits(p)) + std::string(digits(p) + 2, '-') + "\n";
        text += blanks(k + 1 - digits(r));
        text += i + 1 < dA ? to_string(r) + dividend[i + 1] : std::string("0");
        text += "\n";
        v = r;
    }
    return AttributedString(text, Arithmetic::monospaced());
}

std::vector<ExplanationStep> divisionExplanationSteps(std::int64_t a, std::int64_t b) {
    using std::to_string;
    std::vector<ExplanationStep> steps;
    // A zero divisor shows 0 as the quotient in the equation instead of dividing.
    std::int64_t q = b == 0 ? 0 : Numerics::checkedDivide(a, b);
    steps.push_back(ExplanationStep::mathText("\n$" + to_string(a) + " \\div " + to_string(b) +
                                                  " = " + to_string(q) + "$\n",
                                              TextAlignment::center));
    if (b <= 0 || a < 0)
        return steps; // the written methods work on digits of whole numbers
    if (b <= 9 && q >= 1 && q <= 9) {
        std::string apples = repeated(Arithmetic::redApple, q);
        std::string text;
        for (std::int64_t line = 1; line <= b; ++line)
            text += (line == (b + 1) / 2 ? to_string(b) + " | " : "  | ") + apples + "\n";
        text += "    " + repeated("--", q) + "\n";
        text += "    " + to_string(q) + "\n";
        TextAttributes centred = Arithmetic::monospaced();
        centred.alignment = TextAlignment::center;
        steps.push_back(ExplanationStep::attributedStr(AttributedString(text, centred)));
        return steps;
    }
    steps.push_back(ExplanationStep::attributedStr(longDivisionBlock(a, b)));
    return steps;
}

DivisionProblem DivisionGenerator::generateProblem() const {
    const auto& random = generatorRandom();
    const Constraint& k = constraint();
    std::int64_t divisor = 0;
    std::int64_t quotient = 0;
    // Both numbers are redrawn together until the divisor is nonzero.
    do {
        divisor = random.spread(k.minDivisor, k.maxDivisor);
        quotient = random.spread(k.minResult, k.maxResult);
    } while (divisor == 0);
    std::int64_t dividend = checkedMultiply(divisor, quotient);
    return DivisionProblem(
        dividend, divisor, Arithmetic::statement("DivisionStatement", dividend, divisor, quotient),
        std::make_shared<const DivisionExplanation>(divisionExplanationSteps(dividend, divisor)));
}

} // namespace MathGenerator
