/*
 * Draws a pair of numbers, asks as a Yes/No choice whether they are coprime, and explains the
 * answer through their GCD. The explanation is rebuilt from a and b each time it is asked for. Its
 * reason line names the smallest prime factor of the GCD when the GCD is above 1.
 */
#include "MathGenerator/RelativePrimeGenerator.h"

#include "MathGenerator/NumberTheoryCommon.h"
#include "Numerics/IntegerMath.h"

#include <string>

namespace MathGenerator {

using namespace NumberTheory;

std::shared_ptr<const RelativePrimeExplanation> relativePrimeExplanation(std::int64_t a,
                                                                         std::int64_t b) {
    // For 6 and 9, g = 3, so the reason reads "No, 3 is the smallest divisor of both 6 and 9 and
    // GCD(6, 9) = 3."
    const std::int64_t g = Numerics::gcd(a, b);
    const std::string as = std::to_string(a);
    const std::string bs = std::to_string(b);
    const std::string both = " is the smallest divisor of both " + as + " and " + bs;
    std::string reason;
    if (g == 1)
        reason = "Yes, only 1 is a divisor of both " + as + " and " + bs + " and GCD(" + as + ", " +
                 bs + ") = 1.";
    else
        reason = "No, " + std::to_string(smallestPrimeFactor(g)) + both + " and GCD(" + as + ", " +
                 bs + ") = " + std::to_string(g) + ".";
    std::vector<ExplanationStep> steps;
    steps.push_back(ExplanationStep::attributedStr(
        AttributedString("\nIs " + as + " coprime to " + bs + "?", questionLine())));
    steps.push_back(
        ExplanationStep::attributedStr(AttributedString("\n" + reason + "\n", plain(18.0))));
    return std::make_shared<const RelativePrimeExplanation>(std::move(steps));
}

std::shared_ptr<const Explanation> RelativePrimeProblem::explanation() const {
    return relativePrimeExplanation(a, b);
}

RelativePrimeProblem RelativePrimeGenerator::generateProblem() const {
    const auto& random = generatorRandom();
    const Constraint& c = constraint();
    // The lambda gives the common factor: one time in three an element of commonRange, otherwise
    // 1.
    auto [a, b] = drawPair(random, c.range, [&]() -> std::int64_t {
        return random.below(3) == 0 ? random.element(c.commonRange) : 1;
    });
    // The answer comes from the drawn pair, not from the factor: with a factor of 1 the pair may
    // still share a divisor, as 4 and 6 do.
    const bool coprime = Numerics::gcd(a, b) == 1;
    return RelativePrimeProblem(
        a, b, choicesStatement("RelativePrimeStatement", {a, b}, {"Yes", "No"}, coprime ? 0 : 1));
}

} // namespace MathGenerator
