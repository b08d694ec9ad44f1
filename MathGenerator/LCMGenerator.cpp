/*
 * Generates "LCM(a, b)" problems and their explanations. lcmOf computes a / gcd × b with checked
 * arithmetic. generateProblem draws a pair with a common factor, as the GCD generator does, and
 * uses lcmOf's decimal text as the exact answer. LCMProblem::explanation rebuilds lcmExplanation
 * on each call. That explanation gives the question, the formula and its worked substitution, the
 * factorisations of a, b and the lcm, the gcd, and a glossary.
 */
#include "MathGenerator/LCMGenerator.h"

#include "MathGenerator/AnswerTests.h"
#include "MathGenerator/NumberTheoryCommon.h"
#include "Numerics/IntegerMath.h"
#include "Numerics/Primes.h"

#include <string>

namespace MathGenerator {

using namespace NumberTheory;

std::int64_t lcmOf(std::int64_t a, std::int64_t b) {
    // Dividing before multiplying keeps the intermediate value no larger than the result. For 4
    // and 6: the gcd is 2, 4 / 2 = 2, and 2 × 6 = 12.
    return Numerics::checkedMultiply(Numerics::checkedDivide(a, Numerics::gcd(a, b)), b);
}

std::shared_ptr<const LCMExplanation> lcmExplanation(std::int64_t a, std::int64_t b) {
    const std::int64_t g = Numerics::gcd(a, b);
    const std::int64_t l = lcmOf(a, b);
    const std::string as = std::to_string(a);
    const std::string bs = std::to_string(b);
    const std::string gs = std::to_string(g);
    const std::string ls = std::to_string(l);
    const std::string of = "(" + as + ", " + bs + ")";
    std::vector<ExplanationStep> steps;
    steps.push_back(
        ExplanationStep::attributedStr(AttributedString("\nLCM" + of + "=?", questionLine(18.0))));
    steps.push_back(ExplanationStep::mathText("\n$LCM(a, b)=\\frac{a}{GCD(a, b)} \\times b$",
                                              TextAlignment::left));
    // "\\" ends a line of the formula.
    steps.push_back(ExplanationStep::mathText(
        "\n$\\bf{LCM" + of + "}=\\\\" + "\\frac{" + as + "}{GCD" + of + "}\\times " + bs + "=\\\\" +
            "\\frac{" + as + "}{" + gs + "} \\times " + bs + "=" + std::to_string(a / g) +
            " \\times " + bs + " = \\bf{" + ls + "}$",
        TextAlignment::left));
    steps.push_back(ExplanationStep::attributedStr(
        AttributedString("\nPrime Factorizations", questionLine(18.0))));
    steps.push_back(ExplanationStep::mathText("\n$" + as + " = " + factorizationText(a) + "$" +
                                                  "\n$" + bs + " = " + factorizationText(b) + "$" +
                                                  "\nLCM" + of + " = $" + ls + " = " +
                                                  factorizationText(l) + "$",
                                              TextAlignment::left));
    // As in the GCD explanation, a gcd of 1 or a prime is shown without a factorisation, since it
    // would only repeat the number.
    if (g == 1 || Numerics::Primes::isPrime(g))
        steps.push_back(
            ExplanationStep::mathText("\nGCD" + of + " = " + gs + "\n", TextAlignment::left));
    else
        steps.push_back(ExplanationStep::mathText("\nGCD" + of + " = $" + gs + " = " +
                                                      factorizationText(g) + "$\n",
                                                  TextAlignment::left));
    steps.push_back(
        ExplanationStep::attributedStr(AttributedString("Glossary", questionLine(18.0))));
    steps.push_back(ExplanationStep::attributedStr(
        AttributedString("\nGCD(a, b) - the greatest common divisor of a and b.\nLCM(a, b) - the "
                         "least common multiple of a and b.\n",
                         plain(16.0))));
    return std::make_shared<const LCMExplanation>(std::move(steps));
}

// The explanation is rebuilt from a and b on each call, not stored in the problem.
std::shared_ptr<const Explanation> LCMProblem::explanation() const {
    return lcmExplanation(a, b);
}

LCMProblem LCMGenerator::generateProblem() const {
    const auto& random = generatorRandom();
    const Constraint& c = constraint();
    // The same draw as the GCD generator: two numbers from range sharing a factor taken from
    // commonRange.
    auto [a, b] = drawPair(random, c.range, [&] { return random.element(c.commonRange); });
    std::string answer = std::to_string(lcmOf(a, b));
    auto check = AnswerTests::exactText(answer);
    return LCMProblem(
        a, b, mathInputStatement("LCMStatement", {a, b}, std::move(answer), std::move(check)));
}

} // namespace MathGenerator
